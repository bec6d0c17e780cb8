#include "DialoguesPagesChamps.h"

#include "LiensPagesChamps.h"
#include "MessageAlerte.h"
#include "MessageAlerteQuestion.h"
#include "MessageAlerteQuestionLimite.h"

#include <memory>

void DialoguesPagesChamps::Brancher()
{
    if (!LiensPagesChamps::alerte)
        LiensPagesChamps::alerte = [](const std::string& titre, const std::string& texte)
        { MessageAlerte().MessageAlerteSimple(titre, texte); };
    if (!LiensPagesChamps::question)
        LiensPagesChamps::question = [](const std::string& titre, const std::string& texte) -> LiensPagesChamps::Reponse
        {
            auto q = std::make_shared<MessageAlerteQuestion>();
            q->ActiveMessageAlerteQuestion(titre, texte);
            return [q] { return q->OuiNon(); };
        };
    if (!LiensPagesChamps::questionLimite)
        LiensPagesChamps::questionLimite = [](const std::string& titre,
                                              const std::string& texte) -> LiensPagesChamps::Reponse
        {
            auto q = std::make_shared<MessageAlerteQuestionLimite>();
            q->ActiveMessageAlerteQuestion(titre, texte);
            return [q] { return static_cast<int>(q->GaucheDroite()); };
        };
}
