/*
 * Connects the field pages' slots to the message dialogs. A question slot opens its dialog and
 * returns a function, which the page calls to read the answer.
 */
#include "DialoguesPagesChamps.h"

#include "FormatNombre.h"
#include "LiensPagesChamps.h"
#include "MessageAlerte.h"
#include "MessageAlerteQuestion.h"
#include "MessageAlerteQuestionLimite.h"

#include <QString>

#include <memory>

namespace
{
// The dialogs draw styled text; field and task names typed by a user are shown as typed.
std::string Litteral(const std::string& texte)
{
    // Escaping turns a less-than sign in a name into an entity, so it cannot start a tag and hide
    // part of the text.
    return QString::fromStdString(texte).toHtmlEscaped().toStdString();
}
} // namespace

void DialoguesPagesChamps::Brancher()
{
    // Each slot is tested on its own, so a partly filled set is completed and a second call
    // changes nothing.
    if (!LiensPagesChamps::formatNombre)
        LiensPagesChamps::formatNombre = [](double v) { return FormatNombre::Std(v); };
    if (!LiensPagesChamps::alerte)
        LiensPagesChamps::alerte = [](const std::string& titre, const std::string& texte)
        { MessageAlerte().MessageAlerteSimple(Litteral(titre), Litteral(texte)); };
    if (!LiensPagesChamps::question)
        LiensPagesChamps::question = [](const std::string& titre, const std::string& texte) -> LiensPagesChamps::Reponse
        {
            // The returned function shares ownership of the dialog object, which therefore lives
            // as long as the page keeps the function.
            auto q = std::make_shared<MessageAlerteQuestion>();
            q->ActiveMessageAlerteQuestion(Litteral(titre), Litteral(texte));
            return [q] { return q->OuiNon(); };
        };
    if (!LiensPagesChamps::questionLimite)
        LiensPagesChamps::questionLimite = [](const std::string& titre,
                                              const std::string& texte) -> LiensPagesChamps::Reponse
        {
            auto q = std::make_shared<MessageAlerteQuestionLimite>();
            q->ActiveMessageAlerteQuestion(Litteral(titre), Litteral(texte));
            return [q] { return static_cast<int>(q->GaucheDroite()); };
        };
}
