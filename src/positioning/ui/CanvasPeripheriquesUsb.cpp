/*
 * Runs the USB receiver tab from device search to received text. Rechercher creates a fresh link
 * and its device list, then starts a routine that waits for the link to connect and installs the
 * reception callback. The choice methods work on that list and do nothing before a search or after
 * Deconnexion. Received chunks pass through lignes_ into globalDonnees_, both under verrou_,
 * because the callback runs on another thread.
 */
#include "CanvasPeripheriquesUsb.h"

#include "CanvasParamAntenne.h"
#include "LectureUsbAndroid.h"
#include "Log.h"
#include "Routine.h"

namespace
{
CanvasPeripheriquesUsb* instance = nullptr;
const std::vector<BoutonUsb> aucunBouton;
} // namespace

CanvasPeripheriquesUsb::CanvasPeripheriquesUsb()
    : lectureUsb(UsbManager::LectureUsb()), routines_(std::make_unique<GestionnaireRoutines>())
{
    instance = this;
    // The function goes through instance instead of capturing this, so a command that comes when
    // no page is left is dropped.
    CanvasParamAntenne::envoiUsb = [](std::string_view commande)
    {
        if (instance)
            instance->EnvoiCmds(commande);
    };
}

CanvasPeripheriquesUsb::~CanvasPeripheriquesUsb()
{
    // The routine and the reception callback both hold a raw pointer to this page, so they are
    // stopped before the members go.
    routines_->ArreterTout();
    if (lectureUsb)
        lectureUsb->DefinirReception(nullptr);
    // A newer page may have taken over; in that case its pointer and its sending function must
    // stay in place.
    if (instance == this)
    {
        instance = nullptr;
        CanvasParamAntenne::envoiUsb = nullptr;
    }
}

CanvasPeripheriquesUsb* CanvasPeripheriquesUsb::Instance()
{
    return instance;
}

void CanvasPeripheriquesUsb::ArreterAttente()
{
    if (attente_)
        routines_->Arreter(attente_);
    attente_ = 0;
}

bool CanvasPeripheriquesUsb::AttenteEnCours() const
{
    return attente_ && routines_->EnCours(attente_);
}

void CanvasPeripheriquesUsb::Rechercher()
{
    ++version;
    ArreterAttente();
    // A connected link holds its port and keeps sending: let it go before the new search.
    if (lectureUsb && lectureUsb->IsConnected)
    {
        lectureUsb->DefinirReception(nullptr);
        try
        {
            lectureUsb->Deconnexion();
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[CanvasPeripheriquesUsb] Déconnexion : ") + e.what());
        }
        lectureUsb->IsConnected = false;
    }
    // The device list was built on the old link, so it is dropped before that link is replaced.
    peripheriqueUsb.reset();
    lectureUsb = UsbManager::LectureUsb();
    peripheriqueUsb = std::make_unique<PeripheriqueUsb>(*lectureUsb, txtListUsb_);

    const int init = lectureUsb->Initialisation();
    if (init < 0)
    {
        txtListUsb_ = init == -5 ? "Cette platefome n'est pas supporté" : "Une erreur est survenue";
        return;
    }
    // Until one initialisation has succeeded, Deconnexion returns without doing anything.
    deconnexionLiee_ = true;
    if (!peripheriqueUsb->Rechercher())
        return;
    // The page is passed as a parameter because the coroutine outlives the temporary lambda:
    // parameters are kept in the coroutine frame, captures are not.
    attente_ = routines_->Demarrer(
        [](CanvasPeripheriquesUsb* page) -> Routine
        {
            while (true)
            {
                if (page->lectureUsb && page->lectureUsb->IsConnected)
                {
                    {
                        // The fragment left by an earlier link is dropped before reception starts,
                        // or it would be joined to the first bytes of this one.
                        std::lock_guard<std::mutex> g(page->verrou_);
                        page->lignes_.Vider();
                    }
                    page->lectureUsb->DefinirReception([page](const std::string& d) { page->OnDataReceived(d); });
                    co_return;
                }
                co_await AttendreSecondes{1.0};
            }
        }(this));
}

void CanvasPeripheriquesUsb::Deconnexion()
{
    if (!deconnexionLiee_ || !lectureUsb)
        return;
    ++version;
    // The wait would otherwise read a link that is gone.
    ArreterAttente();
    lectureUsb->DefinirReception(nullptr);
    try
    {
        txtListUsb_ = lectureUsb->Deconnexion();
    }
    catch (const std::exception& e)
    {
        txtListUsb_ = e.what();
    }
    lectureUsb->IsConnected = false;
    peripheriqueUsb.reset();
    lectureUsb.reset();
}

void CanvasPeripheriquesUsb::ChoisirPeripherique(int index)
{
    if (!peripheriqueUsb)
        return;
    ++version;
    peripheriqueUsb->ChoisirPeripherique(index);
}

void CanvasPeripheriquesUsb::ChoisirInterface(int interfaceUsb)
{
    if (!peripheriqueUsb)
        return;
    ++version;
    peripheriqueUsb->Connecter(interfaceUsb);
}

const std::vector<BoutonUsb>& CanvasPeripheriquesUsb::BoutonsPeripheriques() const
{
    return peripheriqueUsb ? peripheriqueUsb->listeBtnDevices : aucunBouton;
}

const std::vector<BoutonUsb>& CanvasPeripheriquesUsb::BoutonsInterfaces() const
{
    return peripheriqueUsb ? peripheriqueUsb->listeBtnInterface : aucunBouton;
}

void CanvasPeripheriquesUsb::EnvoiCmds(std::string_view commande)
{
    if (!lectureUsb || !lectureUsb->IsConnected)
        return;
    try
    {
        lectureUsb->Ecrire(std::string(commande));
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CanvasPeripheriquesUsb] Envoi : ") + e.what());
    }
}

void CanvasPeripheriquesUsb::OnDataReceived(const std::string& donnees)
{
    // Reads end anywhere: only the whole lines a read completes are kept, never a cut sentence.
    std::lock_guard<std::mutex> g(verrou_);
    const AssembleurLignes::Lignes lignes = lignes_.Ajouter(donnees);
    if (lignes.Vide())
        return;
    std::string entieres;
    entieres.reserve(lignes.jointe.size() + lignes.suite.size());
    entieres.append(lignes.jointe).append(lignes.suite);
    // The new text replaces the previous one instead of extending it; a read that completes no
    // line has returned above and leaves it as it was.
    globalDonnees_.swap(entieres);
}

std::string CanvasPeripheriquesUsb::GlobalDonnees() const
{
    // The copy is made under the lock, since the reception callback may swap the string at the
    // same moment.
    std::lock_guard<std::mutex> g(verrou_);
    return globalDonnees_;
}
