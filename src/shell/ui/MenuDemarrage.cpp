/*
 * Runs the start menu: it binds its buttons, restores the last field's name and then the last
 * implement and vehicle, and carries out the menu actions. The four main actions go through
 * Porte(), which holds them until the safety message is accepted. The continue button has two
 * roles, opening the last field and closing the active one, and its handler, label and picture are
 * switched to match. Waiting is done in coroutines owned by routines_, so they stop with the menu.
 * Other pages are reached through Coque::Liens() or by object name.
 */
#include "MenuDemarrage.h"

#include "ArborescenceChamp.h"
#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasOutils.h"
#include "CanvasParametres.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "LiensCoque.h"
#include "Log.h"
#include "MessageAlerteQuestion.h"
#include "MessageSecurite.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "Scene.h"

#include <QCoreApplication>

#include <exception>

namespace
{
const QString NomGestionChamps = QStringLiteral("CanvasGestionChamps");
const QString NomParam = QStringLiteral("CanvasParam");
} // namespace

// The saved field sits behind a pointer because the header only declares its type, and an optional
// can't hold an incomplete type. The menu also registers itself as the live instance and as the
// shell's OnActiveMenu handler.
MenuDemarrage::MenuDemarrage(QQuickItem* parent)
    : QQuickItem(parent), sauvegardeDernierChamp_(std::make_unique<std::optional<SauvegardeDernierChamp>>())
{
    instance_ = this;
    Coque::Appels().OnActiveMenu = [this] { OnActiveMenu(); };
}

// Routines are stopped first, since they use members about to be destroyed. The shared handler
// captures this, so it must be cleared, but only while this menu is still the registered one: a
// later menu has put its own there.
MenuDemarrage::~MenuDemarrage()
{
    routines_.ArreterTout();
    if (instance_ == this)
    {
        instance_ = nullptr;
        Coque::Appels().OnActiveMenu = nullptr;
    }
}

const std::optional<SauvegardeDernierChamp>& MenuDemarrage::DernierChamp() const
{
    return *sauvegardeDernierChamp_;
}

// Start-up waits for this point because the QML properties, such as the safety message, are set by
// then.
void MenuDemarrage::componentComplete()
{
    QQuickItem::componentComplete();
    routines_.Demarrer(Demarrage());
}

Routine MenuDemarrage::Demarrage()
{
    // A frame passes before the children are looked up by name; everything below needs the
    // pointers that Lier() fills.
    co_await AttendreFrame{};
    Lier();
    ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("textVersion")),
                            QStringLiteral("version Tarnis ") + QCoreApplication::applicationVersion());

    try
    {
        *sauvegardeDernierChamp_ = SauvegardesBinaireGenerique::ChargerObjet<SauvegardeDernierChamp>(
            ArborescenceChamp::DossierChamps, ArborescenceChamp::NomDernierChamp);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[MenuDemarrage] Lecture du dernier champ impossible : ") + e.what());
        sauvegardeDernierChamp_->reset();
    }
    if (*sauvegardeDernierChamp_)
    {
        LibelleContinuer(QStringLiteral("Continuer\r\n") +
                         QString::fromStdString((*sauvegardeDernierChamp_)->nomChamp));
        if (btnContinuerChamp_)
            btnContinuerChamp_->setEnabled(true);
    }
    else
    {
        LibelleContinuer(QStringLiteral("Continuer"));
        if (btnContinuerChamp_)
            btnContinuerChamp_->setEnabled(false);
    }

    // With no safety message in the scene there is nothing to accept, so the gate starts open.
    msgPresent_ = messageSecurite_ != nullptr;
    if (!msgPresent_)
        messageSecuValdier_ = true;
    emit etatChange();

    // The implement before the vehicle: the vehicle's sections read the implement.
    co_await AttendreFinFrame{};
    CanvasOutils::InitDernierOutil();
    CanvasVehicule::InitDernierVehicule();
}

// Looks the buttons up by object name and gives each its handler. A missing button is left null,
// which is why the other methods test the pointers before use. The return button stays hidden
// until OnClickActiveCanvas() finds an active field.
void MenuDemarrage::Lier()
{
    btnParametres_ = ArbreScene::Bouton(this, QStringLiteral("btnParametres"));
    btnNouveauChamp_ = ArbreScene::Bouton(this, QStringLiteral("btnNouveauChamp"));
    btnChargerChamp_ = ArbreScene::Bouton(this, QStringLiteral("btnChargerChamp"));
    btnContinuerChamp_ = ArbreScene::Bouton(this, QStringLiteral("btnContinuerChamp"));
    btnRetourChamp_ = ArbreScene::Bouton(this, QStringLiteral("btnRetourChamp"));
    if (btnParametres_)
        btnParametres_->FonctionAppuiCourt = [this] { OnClickParametres(); };
    if (btnNouveauChamp_)
        btnNouveauChamp_->FonctionAppuiCourt = [this] { OnClickNouveauChamp(); };
    if (btnChargerChamp_)
        btnChargerChamp_->FonctionAppuiCourt = [this] { OnClickChargerChamp(); };
    if (btnContinuerChamp_)
        btnContinuerChamp_->FonctionAppuiCourt = [this] { OnClickContinuerChamp(); };
    if (btnRetourChamp_)
    {
        btnRetourChamp_->FonctionAppuiCourt = [this] { OnClickRetourChamp(); };
        btnRetourChamp_->setVisible(false);
    }
}

void MenuDemarrage::OnActiveMenu()
{
    setVisible(true);
}

void MenuDemarrage::OnClickNouveauChamp()
{
    routines_.Demarrer(Porte(&MenuDemarrage::NouveauChamp));
}
void MenuDemarrage::OnClickChargerChamp()
{
    routines_.Demarrer(Porte(&MenuDemarrage::ChargerChamp));
}
void MenuDemarrage::OnClickContinuerChamp()
{
    routines_.Demarrer(Porte(&MenuDemarrage::ContinuerChampAction));
}
void MenuDemarrage::OnClickParametres()
{
    routines_.Demarrer(Porte(&MenuDemarrage::Parametres));
}

// Runs the action at once when the safety message was accepted earlier in this run. Otherwise it
// shows the message, suspends until an answer comes, and runs the action only on acceptance. A
// refusal leaves the flag false, so the next press asks again.
Routine MenuDemarrage::Porte(void (MenuDemarrage::*action)())
{
    if (!messageSecuValdier_)
    {
        if (!messageSecurite_)
        {
            messageSecuValdier_ = true;
        }
        else
        {
            messageSecurite_->setVisible(true);
            // Only `this` is captured: the routine belongs to this object and dies with it.
            co_await AttendreQue{[this] { return !messageSecurite_ || messageSecurite_->ARepondu(); }};
            // The wait also ends when the message is destroyed; with no answer to read, the action
            // is dropped.
            if (!messageSecurite_)
                co_return;
            messageSecurite_->setVisible(false);
            messageSecuValdier_ = messageSecurite_->Reponse();
        }
        emit etatChange();
    }
    if (messageSecuValdier_)
        (this->*action)();
}

// Activates the child with this name and deactivates its siblings, so one page shows at a time.
void MenuDemarrage::MontrerPagesMenus(const QString& nomEnfant)
{
    if (!transformCanvasMenus_)
        return;
    for (QQuickItem* enfant : transformCanvasMenus_->childItems())
        ArbreScene::Activer(enfant, enfant->objectName() == nomEnfant);
}

// Opens the field page, either on a fresh field (true) or on the list of fields (false), then
// hides the menu. An unset slot is logged and the page opens without that step.
void MenuDemarrage::ActiveMenuOnglet(bool ajoutChamp)
{
    MontrerPagesMenus(NomGestionChamps);
    if (ajoutChamp)
    {
        if (auto& f = Coque::Liens().nouveauChamp)
            f(std::make_shared<Champ>());
        else
            Log::Erreur("CanvasAjChamp manquant sur " + NomGestionChamps.toStdString());
    }
    else
    {
        if (auto& f = Coque::Liens().initialisationChamps)
            f();
        else
            Log::Erreur("CanvasChamps manquant sur " + NomGestionChamps.toStdString());
    }
    setVisible(false);
}

void MenuDemarrage::NouveauChamp()
{
    ActiveMenuOnglet(true);
}
void MenuDemarrage::ChargerChamp()
{
    ActiveMenuOnglet(false);
}

// The first time, loads the saved field; once continuerChamp_ is set, it relies on the field
// already active. On success the button becomes the close button and the menu hides. With no field
// to continue, the button is reset and the menu stays up.
void MenuDemarrage::ContinuerChampAction()
{
    if (*sauvegardeDernierChamp_ && !continuerChamp_)
    {
        const std::string nom = (*sauvegardeDernierChamp_)->nomChamp;
        CanvasChamps::ChargerDernierChamp(nom);
        // A field whose folder went away since the last run leaves nothing to close.
        if (!CanvasChamps::champActif || CanvasChamps::champActif->nom != nom)
        {
            Log::Avertissement("[MenuDemarrage] Le dernier champ << " + nom + " >> ne se charge plus");
            ReinitialiserBouton();
            return;
        }
    }
    if (!CanvasChamps::champActif)
    {
        Log::Avertissement("[MenuDemarrage] Aucun champ à continuer");
        ReinitialiserBouton();
        return;
    }
    continuerChamp_ = true;
    emit etatChange();
    // From now on the same button closes the field; label and picture follow.
    if (btnContinuerChamp_)
        btnContinuerChamp_->FonctionAppuiCourt = [this] { OnClickFermerChamp(); };
    ImageContinuer(0);
    LibelleContinuer(QStringLiteral("Fermer\r\n") + QString::fromStdString(CanvasChamps::champActif->nom));
    setVisible(false);
}

void MenuDemarrage::Parametres()
{
    if (transformCanvasMenus_)
        for (QQuickItem* enfant : transformCanvasMenus_->childItems())
        {
            if (enfant->objectName() == NomParam)
            {
                if (auto* p = qobject_cast<CanvasParametres*>(enfant))
                {
                    // The settings page is told to return to the main menu and put on its
                    // "CanvasQuitter" tab before it is activated.
                    p->setRetourMenuPrincipal(true);
                    p->ActiveMenuOnglet(QStringLiteral("CanvasQuitter"));
                }
                ArbreScene::Activer(enfant, true);
            }
            else
                ArbreScene::Activer(enfant, false);
        }
    setVisible(false);
}

void MenuDemarrage::OnClickFermerChamp()
{
    // One question at a time: a second press would replace question_ while the first routine still
    // waits on it.
    if (questionEnCours_)
        return;
    routines_.Demarrer(QuestionFermer());
}

// Asks before closing the field. With an active task, yes saves that task; without one, yes
// deletes the last-field file, closes the task and erases the coverage for good. Both then reset
// the continue button. No changes nothing.
Routine MenuDemarrage::QuestionFermer()
{
    questionEnCours_ = true;
    // Kept in a local across the wait, so the task saved is the one named in the question even if
    // the active task changes meanwhile.
    const auto tache = CanvasGestionTaches::tacheActif;
    if (tache)
    {
        std::string nom = Coque::Liens().nomTache ? Coque::Liens().nomTache(tache) : std::string();
        question_ = std::make_unique<MessageAlerteQuestion>(ParentDialogue(), "Attention !",
                                                            std::string(TexteEcraserTache) + nom + " >> ?");
    }
    else
        question_ = std::make_unique<MessageAlerteQuestion>(ParentDialogue(), "Attention !", TexteSupprimerTache);

    // OuiNon() stays 0 until an answer comes; 1 is yes and any other value counts as no.
    co_await AttendreQue{[this] { return question_->OuiNon() != 0; }};
    const bool oui = question_->OuiNon() == 1;
    questionEnCours_ = false;
    if (!oui)
        co_return;

    if (tache)
    {
        if (auto& f = Coque::Liens().sauvTachePeinture)
            f(tache);
        else
            Log::Erreur("[MenuDemarrage] CanvasGestionTaches manquant : la tâche n'est pas enregistrée");
    }
    else
    {
        // A failed deletion is only logged, so the task is still closed and its coverage erased.
        try
        {
            SauvegardesBinaire::SupprimerFichier(ArborescenceChamp::DossierChamps,
                                                 std::string(ArborescenceChamp::NomDernierChamp) + "_" +
                                                     SauvegardeDernierChamp::DescriptionChamps().Nom() + ".bin");
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[MenuDemarrage] Suppression du dernier champ impossible : ") + e.what());
        }
        if (auto& f = Coque::Liens().fermerTache)
            f();
        // Without this the erased coverage came back from the field's live files at the next start.
        if (auto& f = Coque::Liens().suppressionPeintureDefinitive)
            f();
    }
    ReinitialiserBouton();
}

// Disables the continue button, hides the return button and puts back the label and picture for
// continuing.
void MenuDemarrage::ReinitialiserBouton()
{
    if (btnContinuerChamp_)
        btnContinuerChamp_->setEnabled(false);
    if (btnRetourChamp_)
        btnRetourChamp_->setVisible(false);
    LibelleContinuer(QStringLiteral("Continuer"));
    ImageContinuer(1);
}

// Shows the menu again and matches its buttons to the current state: with an active field the
// button closes it and the return button appears; without one, continue is disabled and return
// hidden.
void MenuDemarrage::OnClickActiveCanvas()
{
    if (CanvasChamps::champActif)
    {
        LibelleContinuer(QStringLiteral("Fermer\r\n") + QString::fromStdString(CanvasChamps::champActif->nom));
        if (btnContinuerChamp_)
        {
            btnContinuerChamp_->FonctionAppuiCourt = [this] { OnClickFermerChamp(); };
            btnContinuerChamp_->setEnabled(true);
        }
        if (btnRetourChamp_)
            btnRetourChamp_->setVisible(true);
    }
    else
    {
        LibelleContinuer(QStringLiteral("Continuer"));
        if (btnContinuerChamp_)
            btnContinuerChamp_->setEnabled(false);
        if (btnRetourChamp_)
            btnRetourChamp_->setVisible(false);
    }
    setVisible(true);
}

// Hiding the menu is enough to go back, as the field stays active behind it.
void MenuDemarrage::OnClickRetourChamp()
{
    setVisible(false);
}

// The label is not a child of the button but the second child of the button's parent, so the order
// of these items in the scene matters. With fewer than two, nothing is written.
void MenuDemarrage::LibelleContinuer(const QString& texte)
{
    if (!btnContinuerChamp_ || !btnContinuerChamp_->parentItem())
        return;
    const auto freres = btnContinuerChamp_->parentItem()->childItems();
    if (freres.size() > 1)
        ArbreScene::EcrireTexte(freres.at(1), texte);
}

// Does nothing when the list has no picture at this index, so a scene without pictures keeps the
// one it has.
void MenuDemarrage::ImageContinuer(int index)
{
    if (!btnContinuerChamp_ || index >= spritesContierChamp_.size())
        return;
    if (QObject* image = ArbreScene::Controle(btnContinuerChamp_, QStringLiteral("Image")))
        image->setProperty("source", spritesContierChamp_.at(index));
}

QObject* MenuDemarrage::ParentDialogue() const
{
    if (parentDialogue_)
        return parentDialogue_;
    return Scene::Trouver("CanvasPrincipal");
}
