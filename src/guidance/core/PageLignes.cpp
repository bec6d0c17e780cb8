/*
 * Runs the guidance-lines page: it records or loads a straight line, a curve or a path, puts it in
 * service, shifts or recentres it, and keeps named lines and the last-used one per field. The page
 * and its panels work on the static state of CanvasLignes together with the page's own selection
 * fields. A line enters service either through NouvelleLigne and the A and B buttons, or from a
 * selection through ValiderLigneSelect. Both ways clear the old set before arming the new one and
 * raise LigneValide near the end. Questions are awaited inside routines, so code after a co_await
 * can meet a changed state.
 */
#include "PageLignes.h"

#include "BarreDecalage.h"
#include "Calcul.h"
#include "CanvasChamps.h"
#include "Champ.h"
#include "ErreurSauvegarde.h"
#include "IndexSegments.h"
#include "Localisation.h"
#include "Log.h"
#include "OutilGuidage.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "TriListeAlphabetique.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{
// A list file holds the named lines of one kind; the matching Param file holds only the line last
// used.
constexpr const char* ListeDroites = "LignesDroite";
constexpr const char* ListeCourbes = "LignesCourbe";
constexpr const char* ParamDroite = "LignesDroiteParam";
constexpr const char* ParamCourbe = "LignesCourbeParam";
// The shift typed by the driver is kept outside the field folders, so one value serves whichever
// field is open.
constexpr const char* DossierParametres = "Parametres";
constexpr const char* ParamDecalage = "DecalageLigneParam";

// Gives 0 without an implement, where OutilGuidage::TailleOutils gives NaN, so the records made
// here do not store a NaN width.
double LargeurOutil()
{
    const Outil* o = OutilGuidage::Actif();
    return o ? o->largeurTravail : 0.0;
}

// Unit vector of b - a on the ground and its right-hand normal.
void DirectionNormale(const Vector3d& a, const Vector3d& b, Vector3d& d, Vector3d& n)
{
    // Height is dropped, so slopes do not change the direction. From (0, 0) to (0, 10) in x and z,
    // d is (0, 1) and n is (1, 0): going towards +z, the right is +x.
    Vector3d v{b.x - a.x, 0.0, b.z - a.z};
    const double l = std::sqrt(v.x * v.x + v.z * v.z);
    // Two identical points would divide by zero; d and n stay zero instead, and a shift along n
    // then moves nothing.
    d = l > 0.0 ? v / l : Vector3d{};
    n = Vector3d{d.z, 0.0, -d.x};
}

// An unreadable last-used file is logged and then treated like a missing one, so opening a field
// goes on without a line.
template <class T>
std::shared_ptr<T> ChargerParam(const std::string& dossier, const char* nom)
{
    try
    {
        if (auto r = SauvegardesBinaireGenerique::ChargerObjet<T>(dossier, nom))
            return std::make_shared<T>(std::move(*r));
    }
    catch (const ErreurSauvegarde& e)
    {
        Log::Avertissement(std::string("Dernière ligne illisible, aucune ligne chargée : ") + e.what());
    }
    return nullptr;
}

// An unreadable list comes back empty after a warning, so callers handle it exactly like a list
// without lines.
template <class T>
std::vector<T> ChargerListeSure(const std::string& dossier, const char* nom)
{
    try
    {
        return SauvegardesBinaireGenerique::ChargerListe<T>(dossier, nom);
    }
    catch (const ErreurSauvegarde& e)
    {
        Log::Avertissement(std::string("Liste de lignes illisible : ") + e.what());
        return {};
    }
}

// The two kinds of saved line differ only in their record type, their files and the page
// fields that hold them: one path serves both.
template <class T>
struct Sorte;

// Maps the straight kind to its files, its page members and its shared active line. The templates
// below reach the page through these member pointers and so need hardly any branch on the kind.
// Autre is the opposite kind, whose selection and last-used file are dropped when this one takes
// over.
template <>
struct Sorte<LigneDroite>
{
    using Autre = LigneC;
    static constexpr bool droite = true;
    static constexpr const char* liste = ListeDroites;
    static constexpr const char* param = ParamDroite;
    static constexpr auto rang = &PageLignes::Rang::droite;
    static constexpr auto selection = &PageLignes::ligneDroiteSelect;
    static constexpr auto surbrillance = &PageLignes::SelectLigneDroiteEnSurbrillance;
    static constexpr auto decalageLimite = &PageLignes::DecalageLigneDroiteLimite;
    static std::string Dossier(const std::string& champ) { return PageLignes::DossierDroites(champ); }
    // Returned by reference, so that assigning to the result replaces the shared active line
    // itself.
    static std::shared_ptr<LigneDroite>& Active() { return CanvasLignes::ligneDroiteActive; }
};

// Must offer the same names as the straight specialisation, since the same templates are
// instantiated with both.
template <>
struct Sorte<LigneC>
{
    using Autre = LigneDroite;
    static constexpr bool droite = false;
    static constexpr const char* liste = ListeCourbes;
    static constexpr const char* param = ParamCourbe;
    static constexpr auto rang = &PageLignes::Rang::courbe;
    static constexpr auto selection = &PageLignes::ligneCourbeSelect;
    static constexpr auto surbrillance = &PageLignes::SelectLigneCourbeEnSurbrillance;
    static constexpr auto decalageLimite = &PageLignes::DecalageLigneCourbeLimite;
    static std::string Dossier(const std::string& champ) { return PageLignes::DossierCourbes(champ); }
    static std::shared_ptr<LigneC>& Active() { return CanvasLignes::ligneCourbeActive; }
};

// The field's last-used line of that kind deleted, when there is one.
template <class T>
void SupprimerDerniere(const std::string& champ)
{
    if (auto chemin = SauvegardesBinaireGenerique::CheminListe<T>(Sorte<T>::Dossier(champ), Sorte<T>::param))
    {
        // The error_code overload does not throw, so clearing the lines goes on even when the file
        // cannot be removed.
        std::error_code ec;
        std::filesystem::remove(*chemin, ec);
    }
}

template <class T>
std::vector<T> ChargerListeDuChamp(const std::string& champ)
{
    return ChargerListeSure<T>(Sorte<T>::Dossier(champ), Sorte<T>::liste);
}

// Names are compared exactly, case included. indexIgnore is the record's own position in the file,
// so a rename that keeps its name is not refused by itself; -1 ignores no record.
template <class T>
bool NomDansLaListe(const std::string& champ, const std::string& nom, int indexIgnore)
{
    const auto liste = ChargerListeDuChamp<T>(champ);
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (static_cast<int>(i) != indexIgnore && liste[i].nom == nom)
            return true;
    return false;
}

// The list of the record's kind shown again, the record picked in it.
template <class T>
void MontrerDansLaListe(PageLignes& page, const std::shared_ptr<T>& r)
{
    // The kind is set first because Rafraichir uses it to choose the list to load. The highlight
    // comes last because the rows are rebuilt in between; it selects the record without marking it
    // ACTIF.
    page.chargerLesLignesDroite = Sorte<T>::droite;
    page.Rafraichir();
    (page.*Sorte<T>::surbrillance)(r, true, false);
}

// Works on a copy of the record: the selected one keeps its old name until the list is shown again
// and the renamed copy becomes the selection.
template <class T>
void Renommer(PageLignes& page, T r, int index, const std::string& nom, const std::string& bordure,
              const std::string& champ)
{
    r.nom = nom;
    r.bordure = bordure;
    SauvegardesBinaireGenerique::ModifierObjetBinaire(index, r, Sorte<T>::Dossier(champ), Sorte<T>::liste);
    MontrerDansLaListe(page, std::make_shared<T>(std::move(r)));
}

// A new named line appended to its list, then made the active line.
template <class T>
void Ajouter(PageLignes& page, const std::shared_ptr<T>& r, const std::string& champ)
{
    // Raised before writing, so that the stored line and the one in memory both count as saved and
    // no later question offers to save them.
    r->save = true;
    // Written before the list is shown, because MontrerDansLaListe reads the rows back from
    // storage and finds the new one by its name.
    SauvegardesBinaireGenerique::SauvegardeObjet(*r, Sorte<T>::Dossier(champ), Sorte<T>::liste);
    MontrerDansLaListe(page, r);
    page.DemarrerValidation(false);
}
} // namespace

// ---------------------------------------------------------------------------------------
std::optional<double> FormatNombresC::Lire(const std::string& texte) const
{
    double v = 0.0;
    const char* debut = texte.data();
    const char* fin = texte.data() + texte.size();
    auto [p, ec] = std::from_chars(debut, fin, v);
    // The whole text has to be a number: "12.5" is read, while "12,5" stops at the comma and gives
    // none, as do a leading space and a leading plus sign.
    if (ec != std::errc{} || p != fin || texte.empty())
        return std::nullopt;
    return v;
}

std::string FormatNombresC::Ecrire(double valeur) const
{
    // Six significant digits at most: 12.5 gives "12.5" and 1234567 gives "1.23457e+06", far
    // shorter than the buffer.
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.6g", valeur);
    return tampon;
}

// ---------------------------------------------------------------------------------------
void OngletsLignes::ActiveCanvasLignes(bool chargerLignesDroite)
{
    // Set before the call, which reads it to choose both the button and the list.
    clickBtnLignesDroite = chargerLignesDroite;
    ActiveMenuOnglet(OngletLignes);
}

// The lines tab reloads the list of the kind last asked for, and the headlands tab hands over to
// activerTourniere when it is set. Another name only leaves no button selected. visible is not
// touched: showing the canvas is the job of ActiverDessin.
void OngletsLignes::ActiveMenuOnglet(const std::string& nomEnfant)
{
    ongletActif = nomEnfant;
    if (nomEnfant == OngletLignes)
    {
        boutonSelectionne = clickBtnLignesDroite ? boutonLigneDroite : boutonLigneCourbe;
        if (page)
        {
            page->chargerLesLignesDroite = clickBtnLignesDroite;
            page->Rafraichir();
        }
    }
    else if (nomEnfant == OngletTourniere)
    {
        boutonSelectionne = boutonTourniere;
        if (activerTourniere)
            activerTourniere();
    }
    else
        boutonSelectionne = aucun;
    Changer();
}

// Forgets the tab but keeps clickBtnLignesDroite, so the lines tab reopens on the same kind unless
// another is asked for.
void OngletsLignes::DesactiveCanvas()
{
    visible = false;
    ongletActif.clear();
    Changer();
}

// Shows the canvas without choosing a tab; RoutineSauvegarde follows it with ActiveCanvasLignes
// for that reason.
void OngletsLignes::ActiverDessin()
{
    visible = true;
    Changer();
}

// ---------------------------------------------------------------------------------------
void SauvegardeLignes::Afficher()
{
    // A new line starts from an empty name and the right border, a rename from the edited record's
    // own values.
    if (!ModeModifier)
    {
        sauvegardeTerminee = false;
        bordure = "droite";
        inputNomLigne.clear();
    }
    else
    {
        const std::string nom = LigneDroiteEditee ? LigneDroiteEditee->nom : (LigneCourbeEditee ? LigneCourbeEditee->nom : "");
        const std::string bord =
            LigneDroiteEditee ? LigneDroiteEditee->bordure : (LigneCourbeEditee ? LigneCourbeEditee->bordure : "");
        inputNomLigne = nom;
        ancienNom = nom;
        // Whatever is not "droite" is shown as "gauche", including the "bordure" of a line without
        // a chosen side.
        bordure = bord == "droite" ? "droite" : "gauche";
    }
    visible = true;
    Changer();
}

// sauvegardeTerminee is what releases RoutineSauvegarde, so a way of closing the dialog that
// skipped this method would leave that routine waiting.
void SauvegardeLignes::Fermer()
{
    sauvegardeTerminee = true;
    visible = false;
    Changer();
}

void SauvegardeLignes::ChoisirBordure(const std::string& cote)
{
    bordure = cote;
    Changer();
}

// A refused name or border alerts and leaves the dialog open for another try; a missing page,
// field or line closes it, since there is nothing to save. The name is judged against the list of
// its own kind only, so a straight line and a curve may share one.
void SauvegardeLignes::Valider()
{
    auto alerte = [this](const std::string& texte) {
        if (page)
            page->Alerte(texte);
    };
    if (inputNomLigne.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
        return alerte("Le nom de la ligne est incorrect");
    // "bordure" is what lines carry until a side is chosen, and CoterBordure gives no shift for
    // it.
    if (bordure == "bordure")
        return alerte("Définissez une bordure Gauche ou Droite !");
    if (!page || !CanvasChamps::ChampActif())
        return Fermer();
    const std::string& nomChamp = CanvasChamps::ChampActif()->nom;

    if (ModeModifier)
    {
        // The edited pointer that is filled tells the kind; BoutonModifier fills one and empties
        // the other.
        const bool droite = LigneDroiteEditee != nullptr;
        if (!droite && !LigneCourbeEditee)
            return Fermer();
        // Names are unique within their list, so a row always names one record.
        if (page->NomPris(droite, inputNomLigne, indexEdite))
            return alerte("Ce nom de ligne existe déjà.");
        if (droite)
            Renommer(*page, *LigneDroiteEditee, indexEdite, inputNomLigne, bordure, nomChamp);
        else
            Renommer(*page, *LigneCourbeEditee, indexEdite, inputNomLigne, bordure, nomChamp);
        return Fermer();
    }

    // For a new line the kind comes from the set in service, not from the list shown.
    const bool droite = page->lignesDroite != nullptr;
    if (!droite && !page->lignesCourbe)
        return Fermer();
    if (page->NomPris(droite, inputNomLigne, -1))
        return alerte("Ce nom de ligne existe déjà.");
    // The points come from the set rather than the active record, so a shifted straight line is
    // saved where it is now followed.
    if (droite)
        Ajouter(*page,
                std::make_shared<LigneDroite>(inputNomLigne, page->lignesDroite->PointA(), page->lignesDroite->PointB(),
                                              LargeurOutil(), bordure, 0),
                nomChamp);
    else
    {
        // The curve followed: a shifted or recentred curve is stored as driven, without the
        // two added end points, so loading it again does not jump back.
        std::vector<Vector3d> points = page->lignesCourbe->LigneDeReference().Points;
        const auto& ext = page->lignesCourbe->LigneDeReferenceExtention();
        // With four points, dropping both ends leaves two, the fewest that make a segment. With
        // three, only one would remain, so the reference points are kept instead.
        if (ext && ext->Points.size() >= 4)
            points.assign(ext->Points.begin() + 1, ext->Points.end() - 1);
        Ajouter(*page, std::make_shared<LigneC>(inputNomLigne, std::move(points), LargeurOutil(), bordure, 1), nomChamp);
    }
    Fermer();
}

// ---------------------------------------------------------------------------------------
void SauvegardesSuppression::Montrer()
{
    // Both switches go off at each opening, so an earlier choice is not carried into the next save
    // or deletion.
    visible = true;
    interrupteurLignes = false;
    interrupteurTaches = false;
    Changer();
}

// Shares its dialog with OnClickSupprimer; sauvegardes is what tells Valider which of the two
// actions was asked for.
void SauvegardesSuppression::OnClickSauvegardes()
{
    textTitre = "Sauvegarder";
    textMsg = "Voulez-vous sauvegarder les éléments sélectionné ?";
    sauvegardes = true;
    Montrer();
}

void SauvegardesSuppression::OnClickSupprimer()
{
    tachesVisible = true;
    textTitre = "Supprimer";
    textMsg = "Voulez-vous supprimer les éléments sélectionné ?";
    sauvegardes = false;
    Montrer();
}

void SauvegardesSuppression::Annuler()
{
    visible = false;
    Changer();
}

void SauvegardesSuppression::Message(const std::string& texte)
{
    if (onglets)
        onglets->DesactiveCanvas();
    if (page)
        page->Alerte(texte);
}

// The two switches are handled one after the other and independently, so one press can treat lines
// and tasks. The dialog closes whatever happened, even after a message.
void SauvegardesSuppression::Valider()
{
    if (interrupteurLignes && page)
    {
        if (sauvegardes)
        {
            if (!CanvasLignes::LigneValide)
                Message("Aucune ligne en cours");
            else
            {
                if (onglets)
                    onglets->ActiverDessin();
                // The returned end test is dropped: nothing here waits, and the page's routine
                // goes on after this dialog has closed.
                page->SauvegarderLigne(false, false);
            }
        }
        else
            page->SupprimerLesLignes(true, true);
    }
    if (interrupteurTaches)
    {
        if (sauvegardes)
        {
            // Without a peintureEnCours slot the state is unknown and counts as no task in
            // progress.
            if (!peintureEnCours || !peintureEnCours())
                Message("Aucune tâche en cours");
            else if (sauvegarderTaches)
                sauvegarderTaches();
        }
        else if (supprimerTaches)
            supprimerTaches();
    }
    visible = false;
    Changer();
}

// ---------------------------------------------------------------------------------------
PageLignes::PageLignes(IAfficheurDeLignes* affichage, Liens liens) : affichage_(affichage), liens_(std::move(liens))
{
    // The panels are part of the page and point back to it, so the page has to stay at the same
    // address for its whole life.
    onglets.page = this;
    sauvegardeLignes.page = this;
    sauvegardesSuppression.page = this;
    sauvegardesSuppression.onglets = &onglets;
    ModifDistanceDecalLigne(0.0);
}

PageLignes::~PageLignes()
{
    // The routines work on this page's members, so they end before those members are destroyed.
    routines_.ArreterTout();
}

// A field named "Nord" gives "Champs/Nord/Lignes/LignesDroite". Curves have a folder of their own,
// so the files of the two kinds never meet.
std::string PageLignes::DossierDroites(const std::string& nomChamp)
{
    return "Champs/" + nomChamp + "/Lignes/LignesDroite";
}

std::string PageLignes::DossierCourbes(const std::string& nomChamp)
{
    return "Champs/" + nomChamp + "/Lignes/LignesCourbe";
}

void PageLignes::Alerte(const std::string& texte)
{
    if (liens_.dialogues)
        liens_.dialogues->Alerte(Titre, texte);
    else
        Log::Info(std::string(Titre) + " " + texte);
}

void PageLignes::JouerAnnimationMenuLatBas(bool reverse)
{
    if (liens_.animationMenuBas)
        liens_.animationMenuBas(reverse);
}

// Changes the label only and moves no line: 0.25 m reads as 25 cm. The callers pass the total
// shift, not the last step.
void PageLignes::ModifDistanceDecalLigne(double metres)
{
    textDistanceDeclageLigne = "Décalage de " + Format().Ecrire(Calcul::MetreEnCm(metres)) + " cm";
    Changer();
}

// An empty typeDecalage is what disables the shift and recentring buttons, since Decaler and
// BoutonRecentrage then match neither kind.
void PageLignes::ButtonDecalageLigne(bool actif, std::optional<TypeDeLigne> typeLigne)
{
    typeDecalage = actif ? typeLigne : std::nullopt;
    panneauDecalage = actif;
    Changer();
}

// 0 stands for no recording, so this may be called at any moment, even twice in a row.
void PageLignes::ArreterEnregistrement()
{
    if (routineEnregistrement_)
        routines_.Arreter(routineEnregistrement_);
    routineEnregistrement_ = 0;
}

void PageLignes::PlacerMarqueur(const char* nom, const Vector3d& p)
{
    if (liens_.objets)
        liens_.objets->PlacerMarqueur(nom, p);
}

// Gives none for a straight line, which has only two points and records no trace, and also when
// the set of the current kind does not exist. The pointer is not owned and lasts only as long as
// that set.
EnregistrementLigne* PageLignes::EnregistrementEnCours() const
{
    switch (genreEnCours_)
    {
    case Genre::courbe:
        return lignesCourbe.get();
    case Genre::chemin:
        return lignesChemin.get();
    case Genre::droite:
        break;
    }
    return nullptr;
}

// Builds a new set through a and b and makes it the current one, with its markers and shift panel.
// The active record and LigneValide are left to the caller, which sets them afterwards.
void PageLignes::ArmerDroite(const Vector3d& a, const Vector3d& b)
{
    lignesDroite = std::make_shared<LignesDroite>(affichage_);
    lignesDroite->PointA(a);
    lignesDroite->PointB(b);
    CanvasLignes::lignesDroite = lignesDroite;
    PlacerMarqueur("A", a);
    PlacerMarqueur("B", b);
    lignesDroite->InitialisationLignes();
    genreEnCours_ = Genre::droite;
    ButtonDecalageLigne(true, TypeDeLigne::LigneDroite);
}

// An indexSelect of -1 says the selection is not a row of the list: BoutonModifier refuses it and
// RoutineSuppression looks it up by name. The other kind's active line must already be empty,
// because SauvegarderDerniereLigneUtiliser looks at the curve first.
template <class T>
void PageLignes::ActiverNouvelleLigne(const std::shared_ptr<T>& r)
{
    Sorte<T>::Active() = r;
    this->*Sorte<T>::selection = r;
    indexSelect = -1;
    SauvegarderDerniereLigneUtiliser();
}

// --- Making a line ---------------------------------------------------------------------
void PageLignes::NouvelleLigne(Genre genre)
{
    routines_.Demarrer(NouvelleLigneRoutine(genre));
}

// Offers to save an unsaved active line before starting a new one. A yes starts the save and ends
// here, so the new line has to be asked for again; a no, or no dialogs at all, drops the old line
// and starts the new one.
Routine PageLignes::NouvelleLigneRoutine(Genre genre)
{
    if (!OutilGuidage::OutilActif())
    {
        Alerte("Aucun outil sélectionner.");
        co_return;
    }
    bool reponse = false;
    std::shared_ptr<std::function<int()>> ouiNon;
    // A recorded path is never offered for saving.
    const auto& c = CanvasLignes::ligneCourbeActive;
    const auto& d = CanvasLignes::ligneDroiteActive;
    if ((c && !c->save) || (d && !d->save))
    {
        if (liens_.dialogues)
        {
            ouiNon = std::make_shared<std::function<int()>>(
                liens_.dialogues->Question(Titre, "Des lignes sont déjà créées !\r\nVoulez-vous les sauvegarder ?"));
            // The answer reads 0 while the question is open and 1 for yes; another value counts as
            // no. ouiNon stays in the routine's frame, so the plain pointer polled here remains
            // valid during the wait.
            co_await AttendreQue{[q = ouiNon.get()] { return (*q)() != 0; }};
            reponse = (*ouiNon)() == 1;
        }
    }
    if (reponse)
    {
        SauvegarderLigne(true, false);
        co_return;
    }
    CommencerLigne(genre);
}

// Clears before creating: SupprimerLesLignes resets the sets and hides the A/B panel, so doing it
// later would undo the steps below.
void PageLignes::CommencerLigne(Genre genre)
{
    SupprimerLesLignes(false, true);
    distanceDecalageLigne = 0.0;
    ModifDistanceDecalLigne(0.0);
    panneauAB = true;
    btnA = true;
    btnB = false;
    // Pausing only makes sense while a trace is being recorded, so a straight line has no pause
    // button.
    btnPause = genre != Genre::droite;
    imagePause = 0;
    genreEnCours_ = genre;
    JouerAnnimationMenuLatBas(true);
    switch (genre)
    {
    case Genre::droite:
        lignesDroite = std::make_shared<LignesDroite>(affichage_);
        CanvasLignes::lignesDroite = lignesDroite;
        break;
    case Genre::courbe:
        lignesCourbe = std::make_shared<LignesCourbe>(affichage_);
        CanvasLignes::lignesCourbe = lignesCourbe;
        break;
    case Genre::chemin:
        lignesChemin = std::make_shared<LignesChemin>(affichage_);
        CanvasLignes::lignesChemin = lignesChemin;
        break;
    }
    onglets.DesactiveCanvas();
    Changer();
}

// Starts the line at the vehicle. A straight line only notes its first point and runs its
// simulation routine, while a curve or path records points until BoutonB.
void PageLignes::BoutonA()
{
    const bool afficherSim = !CanvasLignes::tournieres;
    EnregistrementLigne* e = EnregistrementEnCours();
    // Nothing is done unless CommencerLigne has made the set of the current kind.
    if (genreEnCours_ == Genre::droite ? !lignesDroite : !e)
        return;
    // Pressing A again replaces the running routine, so two never work on the same set.
    ArreterEnregistrement();
    if (!e)
    {
        const Vector3d p = Localisation::PositionLocale();
        lignesDroite->PointA(p);
        PlacerMarqueur("A", p);
        routineEnregistrement_ = routines_.Demarrer(lignesDroite->LigneSimulation(afficherSim));
    }
    else
    {
        routineEnregistrement_ = routines_.Demarrer(e->RecupPoints(afficherSim));
        // The marker goes on the first recorded point, once starting the routine has put one in
        // the list; front() needs that test.
        if (!e->ListePoints().empty())
            PlacerMarqueur("A", e->ListePoints().front());
    }
    btnA = false;
    btnB = true;
    Changer();
}

// Ends the line begun with BoutonA: the set is completed, the record becomes the active and
// last-used line, and a save is offered. The checks come before the recording is stopped, so after
// a refusal the driver can go on and press B again.
void PageLignes::BoutonB()
{
    EnregistrementLigne* e = EnregistrementEnCours();
    if (genreEnCours_ == Genre::droite)
    {
        if (!lignesDroite)
            return;
        const Vector3d a = lignesDroite->PointA();
        const Vector3d b = Localisation::PositionLocale();
        lignesDroite->PointB(b);
        PlacerMarqueur("B", b);
        // Points closer than one metre give too uncertain a direction. From (0, 0) to (0.6, 0.7)
        // is about 0.92 m and is refused; exactly 1 m is accepted.
        if (Calcul::Distance(a.x, a.z, b.x, b.z) < 1.0)
        {
            Alerte("Vous devez avancer pour faire une ligne droite.");
            return;
        }
        CanvasLignes::LigneValide = false;
    }
    else
    {
        if (!e)
            return;
        // A line needs a segment: with fewer than two kept points recording goes on.
        if (e->ListePoints().size() < 2)
        {
            Alerte("Vous devez avancer pour enregistrer la ligne.");
            return;
        }
    }
    // No refusal can follow from here on, so the recording may stop.
    ArreterEnregistrement();
    if (e)
        PlacerMarqueur("B", e->ListePoints().back());

    const double largeur = LargeurOutil();
    switch (genreEnCours_)
    {
    case Genre::droite:
        lignesDroite->InitialisationLignes();
        // The record keeps the width of the implement used to make it, which CoterBordure later
        // compares with the implement in use.
        ActiverNouvelleLigne(std::make_shared<LigneDroite>("Ligne_Droite", lignesDroite->PointA(),
                                                           lignesDroite->PointB(), largeur, "bordure", 0));
        break;
    case Genre::courbe:
        lignesCourbe->InitLigneEnCourbe();
        lignesCourbe->InitialisationLignes();
        ActiverNouvelleLigne(
            std::make_shared<LigneC>("Ligne_Courbe", lignesCourbe->LigneDeReference().Points, largeur, "bordure", 1));
        break;
    case Genre::chemin:
        lignesChemin->InitLigneEnCourbe();
        lignesChemin->InitialisationLignes();
        // A path is followed but never listed: its selection is not one of the list's.
        CanvasLignes::ligneCheminActive =
            std::make_shared<LigneChemin>("Chemin", lignesChemin->ListePoints(), largeur, "bordure", 1);
        ligneCheminSelect = CanvasLignes::ligneCheminActive;
        SauvegarderDerniereLigneUtiliser();
        break;
    }
    ButtonDecalageLigne(true, genreEnCours_ == Genre::droite ? TypeDeLigne::LigneDroite : TypeDeLigne::LigneEnCourbe);
    distanceDecalageLigne = 0.0;
    ModifDistanceDecalLigne(0.0);
    btnB = false;
    btnPause = false;
    panneauAB = false;
    // Only a straight line or a curve leads to a question here: a path leaves both of those active
    // records empty, so for it the routine ends without one.
    SauvegarderLigne(true, false);
    if (liens_.objets)
    {
        liens_.objets->Detruire("Ligne_Temporaire");
        if (genreEnCours_ == Genre::chemin)
            liens_.objets->Detruire("Ligne_Simulation");
    }
    CanvasLignes::LigneValide = true;
    Changer();
}

// Flips each recorder that exists. Picture 0 means recording and 1 paused; with no recorder it is
// 0.
void PageLignes::PlayPause()
{
    bool enregistre = true;
    if (lignesCourbe)
    {
        lignesCourbe->SetPlayPause(!lignesCourbe->PlayPause());
        enregistre = lignesCourbe->PlayPause();
    }
    if (lignesChemin)
    {
        lignesChemin->SetPlayPause(!lignesChemin->PlayPause());
        enregistre = lignesChemin->PlayPause();
    }
    imagePause = enregistre ? 0 : 1;
    Changer();
}

void PageLignes::Frame()
{
    if (liens_.objets)
        liens_.objets->OrienterMarqueurs(Localisation::Cap());
    // Each call with LigneValide false cuts the steering, so code that lowers the flag while
    // swapping lines has to raise it again once the new set is in service.
    if (!CanvasLignes::LigneValide && liens_.couperAutoguidage)
        liens_.couperAutoguidage();
}

// --- Clearing, saving, loading --------------------------------------------------------
void PageLignes::SupprimerLesLignes(bool jouerAnnimation, bool supprimerDerniereLigne)
{
    // While headland passes exist, the drawn objects, the current pass and LigneValide are kept;
    // the rest of the clearing runs in either case.
    if (!CanvasLignes::tournieres)
    {
        CanvasLignes::LigneValide = false;
        // Engaged steering must not follow the dropped line's pass until the next set chooses.
        CanvasLignes::LigneEnCours = LigneVector3d{};
        if (liens_.objets)
            liens_.objets->ViderSaufLimite();
    }
    if (jouerAnnimation)
        JouerAnnimationMenuLatBas(false);
    if (liens_.angleProchainVirageAZero)
        liens_.angleProchainVirageAZero();
    BarreDecalage::Decalage = 0.0;
    btnA = false;
    btnB = false;
    panneauAB = false;
    // The recording works on the set: stopped before the set goes.
    ArreterEnregistrement();
    lignesDroite.reset();
    lignesCourbe.reset();
    CanvasLignes::lignesDroite.reset();
    CanvasLignes::lignesCourbe.reset();
    // Both totals go with the set. The shift methods therefore copy what they still need before
    // calling this and put it back afterwards.
    distanceDecalageLigne = 0.0;
    decalageRecentrage = 0.0;
    ButtonDecalageLigne(false, std::nullopt);
    // Shifts pass false, because the same line goes on and must still be found when the field is
    // reopened.
    if (supprimerDerniereLigne)
    {
        textNomLignePrincipal = "Aucune ligne";
        if (const auto& f = CanvasChamps::ChampActif())
        {
            SupprimerDerniere<LigneDroite>(f->nom);
            SupprimerDerniere<LigneC>(f->nom);
        }
    }
    // A caller that goes on with the old record needs its own shared_ptr copy, because a reference
    // to these pointers reads empty from here on.
    CanvasLignes::ligneCourbeActive.reset();
    CanvasLignes::ligneDroiteActive.reset();
    Changer();
}

// Writing one kind's last-used line deletes the other kind's file, so reopening the field finds a
// single line. Without an active field only the displayed name changes.
template <class T>
void PageLignes::EcrireDerniereLigne(const T& ligne)
{
    textNomLignePrincipal = ligne.nom;
    if (const auto& f = CanvasChamps::ChampActif())
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(ligne, Sorte<T>::Dossier(f->nom), Sorte<T>::param, true);
        SupprimerDerniere<typename Sorte<T>::Autre>(f->nom);
    }
}

// The curve is looked at first, so a straight line is written only when no curve is active; with
// neither, the stored line stays.
void PageLignes::SauvegarderDerniereLigneUtiliser()
{
    if (const auto& c = CanvasLignes::ligneCourbeActive)
        EcrireDerniereLigne(*c);
    else if (const auto& d = CanvasLignes::ligneDroiteActive)
        EcrireDerniereLigne(*d);
    Changer();
}

// Starts the save and gives a test that turns true when it has ended. The routine and the test
// share the flag, so either may outlive the other.
std::function<bool()> PageLignes::SauvegarderLigne(bool typeLigneManuel, bool forcerSauvegardeBtn)
{
    auto fini = std::make_shared<bool>(false);
    routines_.Demarrer(RoutineSauvegarde(typeLigneManuel, forcerSauvegardeBtn, fini));
    return [fini] { return *fini; };
}

Routine PageLignes::RoutineSauvegarde(bool typeLigneManuel, bool forcerSauvegardeBtn, std::shared_ptr<bool> fini)
{
    // The destructor raises the flag on each way out, an early co_return or a destroyed frame
    // included, so ValiderLigneSelect is not left waiting for a save that stopped halfway.
    struct Fin
    {
        std::shared_ptr<bool> f;
        ~Fin() { *f = true; }
    } fin{fini};

    // No drawn object means no line in service, hence nothing to save.
    if (!liens_.objets || liens_.objets->NombreEnfants() == 0)
    {
        Alerte("Aucune ligne valide activée.");
        co_return;
    }
    bool sauvegardeVoulue = true;
    bool ligneNonSauvee = false;
    std::shared_ptr<std::function<int()>> ouiNon;
    const auto c = CanvasLignes::ligneCourbeActive;
    const auto d = CanvasLignes::ligneDroiteActive;
    // Only an unsaved line raises the question. For a saved one ligneNonSauvee stays false, and
    // the routine later stops before opening the dialog.
    if ((c && !c->save) || (d && !d->save))
    {
        ligneNonSauvee = true;
        sauvegardeVoulue = false;
        if (liens_.dialogues)
        {
            ouiNon = std::make_shared<std::function<int()>>(
                liens_.dialogues->Question(Titre, "Voulez-vous sauvegarder la ligne ?"));
            co_await AttendreQue{[q = ouiNon.get()] { return (*q)() != 0; }};
            sauvegardeVoulue = (*ouiNon)() == 1;
        }
    }
    // A forced save overrides a no and opens the dialog even for a line already saved.
    if (forcerSauvegardeBtn)
    {
        sauvegardeVoulue = true;
        ligneNonSauvee = true;
    }
    if (!sauvegardeVoulue)
        co_return;
    // The naming dialog also serves renames, so the mode left by BoutonModifier has to be cleared.
    sauvegardeLignes.ModeModifier = false;

    // A yes opens the naming dialog on the active line's own kind, whichever list was shown.
    const bool courbeActive = CanvasLignes::ligneCourbeActive != nullptr;
    const bool droiteActive = CanvasLignes::ligneDroiteActive != nullptr;
    if (ligneNonSauvee && (courbeActive || droiteActive))
        chargerLesLignesDroite = !courbeActive;
    // Unless the call is a manual one, the list shown must be of the active line's kind. With a
    // saved straight line active and the curve list shown, this is false and the alert says there
    // is no curve to save.
    const bool ouvrir = typeLigneManuel || (chargerLesLignesDroite && droiteActive) ||
                        (!chargerLesLignesDroite && courbeActive);
    if (!ouvrir)
        Alerte(std::string("Aucune ligne ") + (chargerLesLignesDroite ? "droite" : "courbe") + " à sauvegarder.");
    if (!ligneNonSauvee)
        co_return;
    onglets.ActiverDessin();
    onglets.ActiveCanvasLignes(ouvrir ? chargerLesLignesDroite : false);
    if (!ouvrir)
        co_return;
    sauvegardeLignes.Afficher();
    // A flag left raised by an earlier close would end the wait below at once.
    sauvegardeLignes.sauvegardeTerminee = false;
    co_await AttendreQue{[this] { return sauvegardeLignes.sauvegardeTerminee; }};
}

// Puts the selected line in service. Reopening a field passes true: the selection alone decides,
// whichever list is shown, and an empty one raises no alert. With false, a missing selection is
// reported. An unsaved selection is offered for saving before it is loaded.
Routine PageLignes::ValiderLigneSelect(bool forcerLigne)
{
    co_await AttendreSecondes{0.1};
    auto d = ligneDroiteSelect;
    auto c = ligneCourbeSelect;
    if (forcerLigne)
    {
        // Dropping the other kind's active line first keeps the save below from asking about a
        // line the driver is leaving.
        if (d)
            CanvasLignes::ligneCourbeActive.reset();
        if (c)
            CanvasLignes::ligneDroiteActive.reset();
    }
    else
    {
        if (!d && !c)
        {
            Alerte("Aucune ligne n'est sélectionnée.");
            co_return;
        }
        if (chargerLesLignesDroite && d)
            CanvasLignes::ligneCourbeActive.reset();
        if (!chargerLesLignesDroite && c)
            CanvasLignes::ligneDroiteActive.reset();
    }
    // Waits hold plain pointers into the frame: this compiler mishandles copied captures there.
    std::function<bool()> fini;
    if (((d && !d->save) || (c && !c->save)) && liens_.objets && liens_.objets->NombreEnfants() > 0)
    {
        fini = SauvegarderLigne(false, false);
        co_await AttendreQue{[f = &fini] { return (*f)(); }};
    }
    // Loading waits for the end of the save, because it starts by clearing the very lines that the
    // save works on.
    ChargerLaLigneSelectionner();
    // Has to follow the loading, whose clearing deletes both last-used files; the other way round
    // the field would be left without one.
    SauvegarderDerniereLigneUtiliser();
}

void PageLignes::ChargerLaLigneSelectionner()
{
    CanvasLignes::PointA = Vector3d{};
    CanvasLignes::PointB = Vector3d{};
    auto d = ligneDroiteSelect;
    auto c = ligneCourbeSelect;
    SupprimerLesLignes(false, true);
    // With both kinds selected the straight line wins.
    if (d)
        ChargerLignesDroite(d);
    else if (c)
        ChargerLignesCourbe(c);
}

// Brings a stored record into service for either kind: headlands go first, then the set is armed,
// the border shift applied and the line declared valid. Without a display nothing changes.
template <class T>
void PageLignes::ChargerLigne(const std::shared_ptr<T>& ligne)
{
    if (!affichage_)
        return;
    if (CanvasLignes::tournieres && liens_.supprimerTourniere)
        liens_.supprimerTourniere(true, true);
    // The old pass is emptied as well as invalidated, so nothing goes on following it while the
    // set is replaced.
    CanvasLignes::LigneValide = false;
    CanvasLignes::LigneEnCours = LigneVector3d{};
    decalageRecentrage = 0.0;
    if constexpr (Sorte<T>::droite)
        ArmerDroite(ligne->pointA, ligne->pointB);
    else
    {
        lignesCourbe = std::make_shared<LignesCourbe>(affichage_);
        lignesCourbe->ListePoints(ligne->ligneEnCourbe3D);
        lignesCourbe->InitLigneEnCourbe();
        // 0 because a stored trace has no added end points: the markers go on its very first and
        // last points.
        MettreEnServiceCourbe(ligne->ligneEnCourbe3D, 0);
    }
    // Set before the border shift below, which takes the active record: a curve is rebuilt from
    // it, and a straight line puts it back after clearing.
    Sorte<T>::Active() = ligne;
    onglets.DesactiveCanvas();
    (this->*Sorte<T>::decalageLimite)(*ligne);
    // The border shift belongs to the line's normal position, so the label starts from zero for
    // the driver.
    ModifDistanceDecalLigne(0.0);
    JouerAnnimationMenuLatBas(true);
    CanvasLignes::LigneValide = true;
    Changer();
}

void PageLignes::ChargerLignesDroite(const std::shared_ptr<LigneDroite>& ligne)
{
    ChargerLigne(ligne);
}

void PageLignes::ChargerLignesCourbe(const std::shared_ptr<LigneC>& ligne)
{
    ChargerLigne(ligne);
}

// Restores the typed shift even when no field is given. The field's last-used line becomes the
// selection without being a row of the list, and a routine loads it a little later.
void PageLignes::ChargerDernierreLigneUtiliser(const std::shared_ptr<Champ>& champ_)
{
    try
    {
        // When reading fails the assignment does not happen, so the values already held stay in
        // use.
        stockageValeursDivers = SauvegardesBinaireGenerique::ChargerObjet<StockageValeursDivers>(DossierParametres, ParamDecalage);
    }
    catch (const ErreurSauvegarde& e)
    {
        Log::Avertissement(std::string("Décalage enregistré illisible : ") + e.what());
    }
    if (stockageValeursDivers)
        inputDecalageLigne = stockageValeursDivers->decalageLigne;
    if (!champ_)
        return;
    ligneDroiteSelect = ChargerParam<LigneDroite>(DossierDroites(champ_->nom), ParamDroite);
    ligneCourbeSelect = ChargerParam<LigneC>(DossierCourbes(champ_->nom), ParamCourbe);
    indexSelect = -1;
    Changer();
    if (ligneDroiteSelect || ligneCourbeSelect)
        routines_.Demarrer(ValidationDifferee());
}

// Stays alive until the validation it started has ended, so waiting for this routine covers both.
Routine PageLignes::ValidationDifferee()
{
    co_await AttendreSecondes{0.1};
    auto id = routines_.Demarrer(ValiderLigneSelect(true));
    co_await AttendreQue{[this, id] { return !routines_.EnCours(id); }};
}

// Takes the active field as the page's own; without one, the rows already listed are left as they
// are.
void PageLignes::Rafraichir()
{
    champ = CanvasChamps::ChampActif();
    if (champ)
        ChargerLignes();
}

// --- List -------------------------------------------------------------------------------
namespace
{
// Straight and curved rows light up alike; gives the first matching row's file index, none when no row matched.
template <typename Ligne>
std::optional<int> MarquerRangsDeLaLigne(std::vector<PageLignes::Rang>& rangs, std::shared_ptr<Ligne> PageLignes::Rang::*champ,
                                         const std::string& nom, bool surbrillance, bool actif)
{
    std::optional<int> premier;
    for (auto& r : rangs)
    {
        if (!(r.*champ) || (r.*champ)->nom != nom)
            continue;
        // The other rows lose their mark only once a match is found, so a name absent from the
        // list leaves the display unchanged.
        if (surbrillance)
        {
            for (auto& autre : rangs)
                autre.surbrillance = false;
            r.surbrillance = true;
        }
        if (actif)
        {
            for (auto& autre : rangs)
                autre.etat.clear();
            r.etat = "ACTIF";
        }
        if (!premier)
            premier = r.indexFichier;
    }
    return premier;
}
} // namespace

template <class T>
void PageLignes::ListerRangs()
{
    const auto liste = ChargerListeDuChamp<T>(champ->nom);
    for (std::size_t i = 0; i < liste.size(); ++i)
    {
        Rang r;
        r.*Sorte<T>::rang = std::make_shared<T>(liste[i]);
        // Noted before sorting, because renaming and deleting need the position in the file. With
        // "Sud" then "Nord" stored, "Nord" is shown first but keeps index 1.
        r.indexFichier = static_cast<int>(i);
        rangs.push_back(std::move(r));
    }
    TriListeAlphabetique::Trier(rangs, [](const Rang& r) { return r.Nom(); });
    // The active line becomes the selection again, which also gives its new file position to
    // indexSelect.
    if (const auto& active = Sorte<T>::Active())
        Surbrillance(active, true, true);
}

void PageLignes::ChargerLignes()
{
    if (!champ)
        return;
    rangs.clear();
    if (chargerLesLignesDroite)
        ListerRangs<LigneDroite>();
    else
        ListerRangs<LigneC>();
    Changer();
}

bool PageLignes::NomPris(bool droite, const std::string& nom, int indexIgnore) const
{
    const auto& f = CanvasChamps::ChampActif();
    if (!f)
        return false;
    return droite ? NomDansLaListe<LigneDroite>(f->nom, nom, indexIgnore)
                  : NomDansLaListe<LigneC>(f->nom, nom, indexIgnore);
}

// index is the place on screen, while the position in the file travels in indexFichier. A press
// only selects: the line in service does not change before validation.
void PageLignes::AppuiRang(std::size_t index)
{
    if (index >= rangs.size())
        return;
    for (auto& r : rangs)
        r.surbrillance = false;
    rangs[index].surbrillance = true;
    const Rang rang = rangs[index];
    if (rang.droite)
        AfficherInfosLignes(rang);
    else
        AfficherInfosLignesCourbes(rang);
    Changer();
}

// Selecting one kind empties the other's selection, so a press leaves one line selected. The
// active line is marked ACTIF again without taking the highlight from the pressed row.
template <class T>
void PageLignes::AfficherInfos(const Rang& rang)
{
    const auto ligne = rang.*Sorte<T>::rang;
    if (!ligne)
        return;
    (this->*Sorte<typename Sorte<T>::Autre>::selection).reset();
    if (const auto& active = Sorte<T>::Active())
        Surbrillance(active, false, true);
    this->*Sorte<T>::selection = ligne;
    indexSelect = rang.indexFichier;
}

void PageLignes::AfficherInfosLignes(const Rang& rang)
{
    AfficherInfos<LigneDroite>(rang);
}

void PageLignes::AfficherInfosLignesCourbes(const Rang& rang)
{
    AfficherInfos<LigneC>(rang);
}

// Rows are matched by name, not by pointer, because each listing makes new records. The selection
// moves only when a highlight is asked for and a row was found, and it then holds the given
// record.
template <class T>
void PageLignes::Surbrillance(const std::shared_ptr<T>& ligne, bool surbrillance, bool actif)
{
    if (!ligne)
        return;
    const auto premier = MarquerRangsDeLaLigne(rangs, Sorte<T>::rang, ligne->nom, surbrillance, actif);
    if (surbrillance && premier)
    {
        this->*Sorte<T>::selection = ligne;
        (this->*Sorte<typename Sorte<T>::Autre>::selection).reset();
        indexSelect = *premier;
    }
    Changer();
}

void PageLignes::SelectLigneDroiteEnSurbrillance(const std::shared_ptr<LigneDroite>& ligne, bool surbrillance, bool actif)
{
    Surbrillance(ligne, surbrillance, actif);
}

void PageLignes::SelectLigneCourbeEnSurbrillance(const std::shared_ptr<LigneC>& ligne, bool surbrillance, bool actif)
{
    Surbrillance(ligne, surbrillance, actif);
}

void PageLignes::BoutonSupprimer()
{
    routines_.Demarrer(RoutineSuppression());
}

Routine PageLignes::RoutineSuppression()
{
    const bool droite = chargerLesLignesDroite;
    if ((droite && !ligneDroiteSelect) || (!droite && !ligneCourbeSelect) || !champ)
    {
        Alerte("Aucune ligne n'est sélectionnée.");
        co_return;
    }
    // Name, position and folder are copied before the question, since the selection may change
    // while it is open.
    const std::string nom = droite ? ligneDroiteSelect->nom : ligneCourbeSelect->nom;
    const int index = indexSelect;
    const std::string dossier = droite ? DossierDroites(champ->nom) : DossierCourbes(champ->nom);
    // Without dialogs nobody can confirm, so nothing is deleted.
    if (!liens_.dialogues)
        co_return;
    auto ouiNon = std::make_shared<std::function<int()>>(
        liens_.dialogues->Question(Titre, "Voulez-vous vraiment supprimer la ligne << " + nom + " >> ?"));
    co_await AttendreQue{[q = ouiNon.get()] { return (*q)() != 0; }};
    if ((*ouiNon)() != 1)
        co_return;
    // The pressed row's own record; a selection not taken from the list goes by name.
    auto supprimer = [&](auto type) {
        using T = decltype(type);
        const char* liste = droite ? ListeDroites : ListeCourbes;
        // The list is read again after the answer. The position counts only if it still exists and
        // bears the same name; an index of -1, or a row that has moved, falls back to the name.
        auto l = ChargerListeSure<T>(dossier, liste);
        if (index >= 0 && static_cast<std::size_t>(index) < l.size() && l[static_cast<std::size_t>(index)].nom == nom)
            SauvegardesBinaire::SupprimerObjBinaire<T>(index, dossier, liste);
        else
            SauvegardesBinaire::SupprimerObjBinaire<T>(std::string_view(nom), dossier, liste);
    };
    if (droite)
        supprimer(LigneDroite{});
    else
        supprimer(LigneC{});
    ChargerLignes();
}

void PageLignes::BoutonModifier()
{
    const bool droite = chargerLesLignesDroite;
    // Only a record of the list can be renamed: a line just made is not one.
    if (indexSelect < 0 || !(droite ? ligneDroiteSelect != nullptr : ligneCourbeSelect != nullptr))
    {
        Alerte("Aucune ligne sélectionnée pour modification.");
        return;
    }
    // Both edited pointers are written each time, because Valider takes the kind from the one that
    // is filled and a leftover would point it to the wrong record.
    sauvegardeLignes.ModeModifier = true;
    sauvegardeLignes.LigneDroiteEditee = droite ? ligneDroiteSelect : nullptr;
    sauvegardeLignes.LigneCourbeEditee = droite ? nullptr : ligneCourbeSelect;
    sauvegardeLignes.indexEdite = indexSelect;
    sauvegardeLignes.Afficher();
}

// --- Shifts -----------------------------------------------------------------------------
void PageLignes::Decaler(CoterLigne coter)
{
    if (typeDecalage == TypeDeLigne::LigneDroite)
        DecalageLigneDroite(coter, false);
    else if (typeDecalage == TypeDeLigne::LigneEnCourbe)
        DecalageLigneCourbe(coter, false);
}

// Asks for Droite, yet moves the line to the driver's left. Driving from B to A, the right of A to
// B is the driver's left; driving from A to B, DecalageSigne turns the sign round.
// BoutonDecalageDroite mirrors this.
void PageLignes::BoutonDecalageGauche()
{
    Decaler(CoterLigne::Droite);
}

void PageLignes::BoutonDecalageDroite()
{
    Decaler(CoterLigne::Gauche);
}

void PageLignes::BoutonRecentrage()
{
    if (typeDecalage == TypeDeLigne::LigneDroite)
        RecentrageLigneDroite();
    else if (typeDecalage == TypeDeLigne::LigneEnCourbe)
        RecentrageLigneCourbe();
}

// Reads the input in centimetres and gives metres. The lower bound is excluded and the upper one
// allowed. Text that is not a number gives none without an alert, and a border shift skips the
// range check because CoterBordure computed it.
std::optional<double> PageLignes::LireDecalage(bool decalageAuto)
{
    auto v = Format().Lire(inputDecalageLigne);
    if (!v)
        return std::nullopt;
    if (!decalageAuto && !(*v > minDistanceDecalage && *v <= maxDistanceDecalage))
    {
        Alerte(*v > maxDistanceDecalage ? "Décalage trop important, maximum 500 cm"
                                        : "Décalage trop faible, ne peut pas être inférieur à 0 cm");
        return std::nullopt;
    }
    return Calcul::CmEnMetre(*v);
}

// Gives the shift in metres along the right-hand normal of A to B, positive to the right, and
// updates the running total.
double PageLignes::DecalageSigne(CoterLigne coter, bool decalageAuto, double metres, const Vector3d& direction,
                                 bool totalAuto)
{
    double s = coter == CoterLigne::Droite ? 1.0 : -1.0;
    if (decalageAuto)
    {
        // CoterBordure wrote its own value into the input field, so the driver's stored value is
        // put back there.
        inputDecalageLigne = stockageValeursDivers ? stockageValeursDivers->decalageLigne : "0";
        if (totalAuto)
            distanceDecalageLigne += s * metres;
        return s * metres;
    }
    // The buttons name the driver's side: driving along the line turns it round.
    if (Vector3d::Dot(direction, Localisation::Forward()) > 0.0)
        s = -s;
    // Steps add up with their sign: driving from A to B, two presses on the left button at 10 cm
    // bring the total to -0.20 m.
    distanceDecalageLigne += s * metres;
    ModifDistanceDecalLigne(distanceDecalageLigne);
    StockageValeurInputDecalageLigne(inputDecalageLigne);
    return s * metres;
}

// Moves the current A and B by this step alone, so successive shifts add up in the points
// themselves. A curve is instead rebuilt from its record by the total.
void PageLignes::DecalageLigneDroite(CoterLigne coter, bool decalageAuto)
{
    const auto m = LireDecalage(decalageAuto);
    if (!m || !lignesDroite)
        return;
    const Vector3d a = lignesDroite->PointA();
    const Vector3d b = lignesDroite->PointB();
    Vector3d d, n;
    DirectionNormale(a, b, d, n);
    // A straight line's total only feeds the label: a border shift leaves it.
    const double decalage = DecalageSigne(coter, decalageAuto, *m, d, false);
    // Clearing empties the active line and the total, so both are held here and put back; the
    // record keeps its stored points.
    auto r = CanvasLignes::ligneDroiteActive;
    const double t = distanceDecalageLigne;
    SupprimerLesLignes(false, false);
    distanceDecalageLigne = t;
    ArmerDroite(a + n * decalage, b + n * decalage);
    CanvasLignes::ligneDroiteActive = r;
    CanvasLignes::LigneValide = true;
    Changer();
}

// bout is the number of added points at each end, which the markers skip. With four points and
// bout 1 they go on the second and third; with two points there is no place for them and they are
// not moved.
void PageLignes::MettreEnServiceCourbe(const std::vector<Vector3d>& trace, std::size_t bout)
{
    CanvasLignes::lignesCourbe = lignesCourbe;
    if (trace.size() > 2 * bout)
    {
        PlacerMarqueur("A", trace[bout]);
        PlacerMarqueur("B", trace[trace.size() - 1 - bout]);
    }
    lignesCourbe->InitialisationLignes();
    genreEnCours_ = Genre::courbe;
    ButtonDecalageLigne(true, TypeDeLigne::LigneEnCourbe);
}

// The recorded curve stays the reference, and the shifted one goes in as the extension that is
// followed. Later shifts can thus start from the record again.
void PageLignes::ArmerCourbe(const std::shared_ptr<LigneC>& r, const std::vector<Vector3d>& extension)
{
    lignesCourbe = std::make_shared<LignesCourbe>(affichage_);
    lignesCourbe->LigneDeReference(LigneVector3d{r->ligneEnCourbe3D, 0});
    lignesCourbe->LigneDeReferenceExtention(LigneVector3d{extension, 0});
    // The markers at the shifted curve's ends, without its two added end points.
    MettreEnServiceCourbe(extension, 1);
}

void PageLignes::DecalageLigneCourbe(CoterLigne coter, bool decalageAuto)
{
    const auto m = LireDecalage(decalageAuto);
    if (!m)
        return;
    const auto r = CanvasLignes::ligneCourbeActive;
    if (!r)
        return Log::Erreur("erreur: ligneCourbeActive == null");
    if (r->ligneEnCourbe3D.size() < 2)
        return Log::Erreur(r->ligneEnCourbe3D.empty() ? "erreur: ligneCourbeActive.LigneEnCourbe3D == null"
                                                      : "erreur: ligneCourbeActive.LigneEnCourbe3D.Length < 2");
    Vector3d d, n;
    DirectionNormale(CanvasLignes::PointA, CanvasLignes::PointB, d, n);
    // Kept because DecalageSigne changes the total and the label before it is known whether the
    // shifted curve can be built.
    const double avant = distanceDecalageLigne;
    const std::string labelAvant = textDistanceDeclageLigne;
    DecalageSigne(coter, decalageAuto, *m, d, true);
    const double t = distanceDecalageLigne;
    const double recentrage = decalageRecentrage;
    // Built from the record by the whole offset rather than from the last shifted curve, so
    // rounding does not pile up. After a recentring of 0.30 m and two steps of 0.10 m, the curve
    // lies 0.50 m from the record.
    auto ext = LignesCourbe::DupliquerLigneCourbeExacte(LignesCourbe::AjoutExtention(r->ligneEnCourbe3D),
                                                        recentrage + t);
    if (ext.empty())
    {
        // Nothing to follow at that offset: the line in use stays as it was.
        distanceDecalageLigne = avant;
        textDistanceDeclageLigne = labelAvant;
        Alerte("Décalage impossible");
        Changer();
        return;
    }
    SupprimerLesLignes(false, false);
    distanceDecalageLigne = t;
    decalageRecentrage = recentrage;
    ArmerCourbe(r, ext);
    CanvasLignes::ligneCourbeActive = r;
    ligneCourbeSelect = r;
    CanvasLignes::LigneValide = true;
    Changer();
}

// Finds which way a stored line must move so that an implement of another width keeps the same
// border edge. No implement, an equal width or a border without a side gives none.
std::optional<PageLignes::CoterLigne> PageLignes::CoterBordure(double largeur, const std::string& bordure)
{
    const Outil* outil = OutilGuidage::Actif();
    if (!outil || largeur == outil->largeurTravail)
        return std::nullopt;
    // Half the difference of the widths, in centimetres. A 6 m line with a 4 m implement gives
    // 100, moved towards the border; a 4 m line with a 6 m implement gives -100, moved away from
    // it. The input field carries the absolute value to LireDecalage.
    const double o = (largeur * 0.5 - outil->largeurTravail * 0.5) * 100.0;
    inputDecalageLigne = Format().Ecrire(std::abs(o));
    if (bordure == "droite")
        return o >= 0 ? CoterLigne::Droite : CoterLigne::Gauche;
    if (bordure == "gauche")
        return o >= 0 ? CoterLigne::Gauche : CoterLigne::Droite;
    return std::nullopt;
}

void PageLignes::DecalageLigneDroiteLimite(const LigneDroite& ligne)
{
    if (const auto coter = CoterBordure(ligne.largeur, ligne.bordure))
        DecalageLigneDroite(*coter, true);
}

void PageLignes::DecalageLigneCourbeLimite(const LigneC& ligne)
{
    if (const auto coter = CoterBordure(ligne.largeur, ligne.bordure))
        DecalageLigneCourbe(*coter, true);
}

void PageLignes::RecentrageLigneDroite()
{
    if (!lignesDroite)
        return;
    const Vector3d p = Localisation::PositionLocale();
    const Vector3d a = lignesDroite->PointA();
    const Vector3d b = lignesDroite->PointB();
    Vector3d d, n;
    DirectionNormale(a, b, d, n);
    // Signed distance from the line to the vehicle along the normal. With A (0, 0), B (0, 100) and
    // the vehicle at (2.5, 40), k is 2.5 and both points move to x = 2.5.
    const double k = n.x * (p.x - a.x) + n.z * (p.z - a.z);
    const Vector3d a2 = a + n * k;
    const Vector3d b2 = b + n * k;
    SupprimerLesLignes(false, true);
    ArmerDroite(a2, b2);
    distanceDecalageLigne = 0.0;
    ModifDistanceDecalLigne(0.0);
    // Recentring makes a new, unsaved record, so the stored line keeps its place and the driver is
    // asked whether to save this one.
    ActiverNouvelleLigne(std::make_shared<LigneDroite>("Ligne Droite", a2, b2, LargeurOutil(), "bordure", 0));
    SauvegarderLigne(false, false);
    CanvasLignes::LigneValide = true;
    Changer();
}

void PageLignes::RecentrageLigneCourbe()
{
    const auto r = CanvasLignes::ligneCourbeActive;
    if (!r || r->ligneEnCourbe3D.size() < 2)
        return;
    const Vector3d p = Localisation::PositionLocale();
    const auto& pts = r->ligneEnCourbe3D;
    // At least two points were checked above, so a segment exists and meilleur + 1 stays inside
    // the list.
    const std::size_t meilleur = IndexSegments::ParBalayage(pts, p).segment;
    const double k = Calcul::DistanceLigne(p, pts[meilleur + 1], pts[meilleur]);
    // Already on the curve: the line in use is kept rather than replaced by an identical unsaved
    // one.
    if (k == 0.0)
        return;
    auto ext = LignesCourbe::DupliquerLigneCourbeExacte(LignesCourbe::AjoutExtention(pts), k);
    if (ext.empty())
    {
        // Nothing to follow at that offset: the line in use stays as it was.
        Alerte("Décalage impossible");
        return;
    }
    SupprimerLesLignes(false, true);
    ArmerCourbe(r, ext);
    CanvasLignes::NumeroLigne = 0;
    // Clearing may have emptied the current pass, so the recentred curve itself becomes pass 0.
    CanvasLignes::LigneEnCours = LigneVector3d{ext, 0};
    // The new record holds the reference points, not the moved ones; the distance between them
    // lives in decalageRecentrage, which later shifts add to their total.
    ActiverNouvelleLigne(std::make_shared<LigneC>("Ligne Courbe", lignesCourbe->LigneDeReference().Points,
                                                  LargeurOutil(), "bordure", 1));
    distanceDecalageLigne = 0.0;
    // Set after the clearing, which puts it back to zero.
    decalageRecentrage = k;
    ModifDistanceDecalLigne(0.0);
    SauvegarderLigne(false, false);
    CanvasLignes::LigneValide = true;
    Changer();
}

// Reads the stored object before writing, so that only the shift text changes in it; a missing or
// unreadable one starts from defaults. The copy kept in memory is what DecalageSigne puts back
// into the input field after a border shift.
void PageLignes::StockageValeurInputDecalageLigne(const std::string& texte)
{
    std::optional<StockageValeursDivers> s;
    try
    {
        s = SauvegardesBinaireGenerique::ChargerObjet<StockageValeursDivers>(DossierParametres, ParamDecalage);
    }
    catch (const ErreurSauvegarde& e)
    {
        Log::Avertissement(std::string("Décalage enregistré illisible, réécrit : ") + e.what());
    }
    if (!s)
        s = StockageValeursDivers{};
    s->decalageLigne = texte;
    SauvegardesBinaireGenerique::SauvegardeObjet(*s, DossierParametres, ParamDecalage, true);
    stockageValeursDivers = s;
}
