/*
 * Turns the active field's boundary into headland rings, together with the picture, mesh and area
 * texts that show them. Init loads the boundary; a typed number then goes either to the
 * AppliquerNbTourniere routine, which collects one inset per pass from CalculTournieres, or to
 * AppliquerNbLimite, which only makes the inner limit. Both finish in AppliquerLimite and share
 * tournieres, pointsLimite and routineTourniere_, so starting one stops a routine still running.
 * Nothing is made until Init has created tournieres. Guidance receives the rings only at the end
 * of the routine, through CanvasLignes.
 */
#include "LogiqueCanvasTourniere.h"

#include "CalculTournieres.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "CheminsSauvegarde.h"
#include "DecodeurPng.h"
#include "Limite.h"
#include "Log.h"
#include "OutilGuidage.h"
#include "TessellationPairImpair.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace
{
// A whole number as typed: spaces around, an optional sign, digits only.
std::optional<int> LireEntier(const std::string& texte)
{
    std::size_t debut = texte.find_first_not_of(" \t\r\n");
    std::size_t fin = texte.find_last_not_of(" \t\r\n");
    if (debut == std::string::npos)
        return std::nullopt;
    const char* d = texte.data() + debut;
    const char* f = texte.data() + fin + 1;
    // from_chars accepts a minus sign but no plus sign, so the plus is stepped over here.
    if (*d == '+')
        ++d;
    int valeur = 0;
    auto [p, erreur] = std::from_chars(d, f, valeur);
    // Parsing must reach the last character: "2.5" and "3a" stop early and are refused, and a
    // number too large for an int comes back as an error.
    if (erreur != std::errc() || p != f)
        return std::nullopt;
    return valeur;
}
} // namespace

LogiqueCanvasTourniere::LogiqueCanvasTourniere(IAfficheurDeLignes* afficheur, Liens liens)
    : afficheur_(afficheur), liens_(std::move(liens))
{
    principal_ = this;
}

LogiqueCanvasTourniere::~LogiqueCanvasTourniere()
{
    // Suspended routines use this object's members, so they are stopped before anything else is
    // torn down.
    routines_.ArreterTout();
    // A later instance may have taken the place of this one; its registration must survive.
    if (principal_ == this)
        principal_ = nullptr;
}

std::string LogiqueCanvasTourniere::Nombre(double valeur)
{
    if (std::isnan(valeur))
        return "NaN";
    char tampon[64];
    // Without a format, to_chars writes the shortest text that reads back as the same value, with
    // a dot whatever the locale: 12.5 gives "12.5".
    auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    if (erreur != std::errc())
        return "0";
    return std::string(tampon, fin);
}

// Two decimals for the area texts: 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes
// 37.5, then 38, then 0.38.
double LogiqueCanvasTourniere::Arrondi2(double valeur)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::nearbyint(valeur * 100.0) / 100.0;
}

double LogiqueCanvasTourniere::SurfaceChamp() const
{
    return champActif ? champActif->surface : 0.0;
}

void LogiqueCanvasTourniere::MontrerNombre()
{
    textNbTourniere = std::to_string(nbTourniere);
    inputNbTourniere = textNbTourniere;
}

void LogiqueCanvasTourniere::Init()
{
    champActif = CanvasChamps::champActif;
    if (!champActif)
        return;
    limiteActif = CanvasLimites::limiteActive;
    if (!limiteActif || !afficheur_)
        return;
    tournieres = std::make_shared<Tournieres>(afficheur_);
    ChargerImageChamp();
    // Has to be set before the pictures below, which take their framing from these points.
    pointsLimite = limiteActif->points;
    textSurfaceTotale = "Surface totale du champ: " + Nombre(champActif->surface);
    if (toggleSwitchLimiteTourniere)
        CreeImageChampLimite(anneauxLimiteInterrieure);
    else
        CreeImageChamp();
    Changer();
}

void LogiqueCanvasTourniere::OnEndEditValue(const std::string& text)
{
    const std::optional<int> n = LireEntier(text);
    if (!n)
    {
        // Zero makes the two mode switches skip their recalculation until a valid number is typed.
        nbTourniereInput = 0;
        return;
    }
    nbTourniereInput = *n;
    if (toggleSwitchLimiteTourniere)
        AppliquerNbLimite(*n);
    else
        DemarrerAppliquerNbTourniere(*n);
}

void LogiqueCanvasTourniere::OnClickToggleSwitchNbTourniere()
{
    toggleSwitchLimiteTourniere = false;
    // Changing mode applies the last typed number again, but only a positive one.
    if (nbTourniereInput > 0)
        DemarrerAppliquerNbTourniere(nbTourniereInput);
    Changer();
}

void LogiqueCanvasTourniere::OnClickToggleSwitchAppliquerNbLimite()
{
    toggleSwitchLimiteTourniere = true;
    if (nbTourniereInput > 0)
        AppliquerNbLimite(nbTourniereInput);
    Changer();
}

void LogiqueCanvasTourniere::OnClickValider()
{
    if (liens_.desactiveCanvas)
        liens_.desactiveCanvas();
}

bool LogiqueCanvasTourniere::AppliquerEnCours() const
{
    return routineTourniere_ && routines_.EnCours(routineTourniere_);
}

void LogiqueCanvasTourniere::DemarrerAppliquerNbTourniere(int nouvelleValeur)
{
    if (!tournieres)
        return;
    // Two runs at once would fill one set with passes of the same numbers.
    if (routineTourniere_)
        routines_.Arreter(routineTourniere_);
    routineTourniere_ = routines_.Demarrer(AppliquerNbTourniere(nouvelleValeur));
}

bool LogiqueCanvasTourniere::InitialiserPolygoneEtOffset()
{
    cheminLimite_ = PolygonesTournieres::CheminLimite(pointsLimite);
    cheminSimplifie_ = PolygonesTournieres::Simplifier(cheminLimite_);
    // Read again at each run, so a change of implement takes effect at the next request. The
    // callers must not make passes when this method returns false, as the spacing may then be NaN
    // or zero.
    distanceEntreLigne = OutilGuidage::TailleOutils();
    if (std::isfinite(distanceEntreLigne) && distanceEntreLigne > 0.0)
        return true;
    Log::Info("[Tourniere] pas d'outil actif ou largeur de travail nulle");
    return false;
}

void LogiqueCanvasTourniere::AjouterTourniereDepuisPath(const PolygonesTournieres::Chemin& cheminValide,
                                                        int numeroLigne)
{
    // Rings of a split field are stored as separate lines with the same number, so a number does
    // not identify a single entry of the list.
    tournieres->ListeLigne().emplace_back(PolygonesTournieres::VersPoints(cheminValide, hauteurLignes), numeroLigne);
}

Routine LogiqueCanvasTourniere::AppliquerNbTourniere(int nouvelleValeur)
{
    // A valid line of the lines page not saved yet is offered for saving before the passes
    // replace it; asked while it is still valid and drawn.
    const auto& droite = CanvasLignes::ligneDroiteActive;
    const auto& courbe = CanvasLignes::ligneCourbeActive;
    // Headland passes already in guidance are not offered for saving; only a straight or curved
    // line is.
    const bool nonSauvee = CanvasLignes::LigneValide && !CanvasLignes::tournieres &&
                           ((courbe && !courbe->save) || (droite && !droite->save));
    // The wait only points at the end test: GCC destroys the awaited temporary twice, which a
    // copy of the test (holding a shared count) does not survive.
    std::function<bool()> fini;
    if (nonSauvee && liens_.sauvegarderLigne)
        fini = liens_.sauvegarderLigne(true, false);
    if (fini)
        co_await AttendreQue{[f = &fini] { return (*f)(); }};

    // The first flag must be false here: with true, SupprimerTourniere would stop
    // routineTourniere_, which is this very routine.
    SupprimerTourniere(false, true);
    if (liens_.supprimerLesLignes)
        liens_.supprimerLesLignes(true, false);
    nbTourniere = 0;
    if (!InitialiserPolygoneEtOffset())
    {
        textTourniere = texteNonValide;
        MontrerNombre();
        Changer();
        co_return;
    }
    const double largeur = distanceEntreLigne * PolygonesTournieres::scale;
    const int demandees = std::max(nouvelleValeur, 0);
    // Every pass is inset from the boundary itself: insetting the previous pass, already
    // rounded into chords, would add its chord error to every pass after it. The insets are
    // made on a thread of their own; this routine takes them in as they come.
    CalculTournieres calcul(cheminSimplifie_, largeur, demandees, forme);
    // The waiting tests capture this plain pointer, which costs nothing to destroy, for the same
    // reason as the pointer to fini above. The object itself lives in the routine's frame and goes
    // away with it.
    CalculTournieres* c = &calcul;
    if (liens_.afficherProgression)
        liens_.afficherProgression(titreProgression, MessageProgression(0, demandees));
    // Hidden however the routine ends: finished, stopped or destroyed with the page.
    struct Masquer
    {
        const Liens* liens;
        ~Masquer()
        {
            if (liens->masquerProgression)
                liens->masquerProgression();
        }
    } masquer{&liens_};

    // Waiting on Prets alone could last forever when no ring fits, so the end of the calculation
    // also releases the wait. The test before the co_await avoids suspending when the result is
    // already there.
    if (!(c->Prets() > 0 || c->Fini()))
        co_await AttendreQue{[c] { return c->Prets() > 0 || c->Fini(); }};
    PolygonesTournieres::Chemins courant = c->Prendre(0);
    // Not even the first ring fits, so guidance is given nothing and the picture is redrawn
    // without passes.
    if (courant.empty())
    {
        textTourniere = texteNonValide;
        MontrerNombre();
        CreeImageChamp();
        Changer();
        co_return;
    }
    bool maximum = false;
    // On entry courant holds the rings of pass i; the body stores them and then fetches pass i +
    // 1. With 3 asked and room for 2, passes 0 and 1 are stored, pass 2 comes back empty at i = 1,
    // and the loop stops with nbTourniere at 2 and the maximum flagged.
    for (int i = 0; i < nouvelleValeur; ++i)
    {
        // Every piece of a field whose inset splits keeps its own ring of the pass.
        for (const PolygonesTournieres::Chemin& anneau : courant)
        {
            // Closed on a copy, because courant is only read in this loop.
            PolygonesTournieres::Chemin ferme = anneau;
            PolygonesTournieres::Fermer(ferme);
            AjouterTourniereDepuisPath(ferme, i);
        }
        ++nbTourniere;
        // demandees cannot be zero here: the loop body runs only for a positive request.
        if (liens_.progression)
            liens_.progression(static_cast<double>(nbTourniere) / demandees, MessageProgression(nbTourniere, demandees));
        const std::size_t k = static_cast<std::size_t>(i) + 1;
        // Results are indexed from zero, so taking number k needs at least k + 1 of them ready.
        if (!(c->Prets() > k || c->Fini()))
            co_await AttendreQue{[c, k] { return c->Prets() > k || c->Fini(); }};
        PolygonesTournieres::Chemins suivant = c->Prendre(k);
        if (suivant.empty())
        {
            maximum = true;
            break;
        }
        courant = std::move(suivant);
        textNbTourniere = std::to_string(nbTourniere);
        Changer();
        // Gives control back between passes, so the count just written can be shown before the
        // next pass is added.
        co_await AttendreSecondes{attenteEntrePasses};
    }
    // The loop may end before the calculation does, and the inner limit is taken from it only once
    // it has finished.
    if (!c->Fini())
        co_await AttendreQue{[c] { return c->Fini(); }};
    MontrerNombre();
    if (pointsLimite.size() < 3)
        Log::Info("pointsLimite == null || pointsLimite.Length < 3");
    else
        AppliquerLimite(nbTourniere, c->PrendreLimite());
    // Must follow AppliquerLimite, which rewrites textTourniere.
    if (maximum)
        textTourniere = texteMaximal;
    CreeImageChamp();
    if (nbTourniere > 0)
    {
        // The set is armed before it is published. Guidance then shares this same object, so
        // clearing its list later also clears what guidance sees.
        tournieres->InitialisationLignes();
        CanvasLignes::tournieres = tournieres;
        CanvasLignes::LigneValide = true;
    }
    Changer();
}

std::string LogiqueCanvasTourniere::MessageProgression(int faites, int demandees)
{
    return "Tournière " + std::to_string(faites) + " sur " + std::to_string(demandees);
}

void LogiqueCanvasTourniere::AppliquerNbLimite(int nouvelleValeur)
{
    if (!tournieres)
        return;
    // Passes still being made would take guidance back after the limit.
    if (routineTourniere_)
        routines_.Arreter(routineTourniere_);
    routineTourniere_ = 0;
    // Lines are removed only if headland passes are guiding; a straight or curved line in use
    // stays valid when just a limit is asked for.
    SupprimerTourniere(false, CanvasLignes::tournieres != nullptr);
    if (liens_.detruireLimiteInterrieure)
        liens_.detruireLimiteInterrieure();
    if (InitialiserPolygoneEtOffset())
        LimiteTourniere(nouvelleValeur);
    else
        textTourniere = texteNonValide;
    nbTourniere = nouvelleValeur;
    CreeImageChampLimite(anneauxLimiteInterrieure);
    MontrerNombre();
    Changer();
}

bool LogiqueCanvasTourniere::LimiteTourniere(int delta)
{
    if (pointsLimite.size() < 3)
    {
        Log::Info("pointsLimite == null || pointsLimite.Length < 3");
        return false;
    }
    // A negative distance insets the boundary. At a width of 3 m and a delta of 4, the limit lies
    // 12 m inside, converted to path units by scale.
    const PolygonesTournieres::Chemin limite =
        PolygonesTournieres::Simplifier(PolygonesTournieres::CheminLimite(pointsLimite));
    return AppliquerLimite(
        delta, PolygonesTournieres::AnneauxInterieurs(limite, -(distanceEntreLigne * delta) * PolygonesTournieres::scale,
                                                      forme));
}

bool LogiqueCanvasTourniere::AppliquerLimite(int delta, const PolygonesTournieres::Chemins& interieurs)
{
    textTourniere = texteNombre;
    if (interieurs.empty())
    {
        // An empty result means the field is full only when an inset was really asked for, so zero
        // or less keeps the ordinary text.
        textTourniere = delta <= 0 ? texteNombre : texteMaximal;
        return false;
    }
    anneauxLimiteInterrieure.clear();
    for (const PolygonesTournieres::Chemin& anneau : interieurs)
        anneauxLimiteInterrieure.push_back(PolygonesTournieres::VersPoints(anneau, hauteurLignes));
    // The single-ring member receives only the first piece; a split field needs
    // anneauxLimiteInterrieure to be complete.
    positionslimiteInterrieure = anneauxLimiteInterrieure.front();
    if (tournieres)
        for (const auto& anneau : anneauxLimiteInterrieure)
            tournieres->AfficherLimiteInterrieure(anneau);
    // The mesh covers the inside of the limit in limit mode, and the headland band in passes mode.
    // The area texts are derived accordingly, each mesh giving one area by measure and the other
    // by subtraction.
    if (toggleSwitchLimiteTourniere)
        CreateMeshFromPathsLimite(interieurs);
    else
    {
        // Boundary and inner rings go in together, so that the even-odd rule turns the inner rings
        // into holes.
        PolygonesTournieres::Chemins bande{PolygonesTournieres::CheminLimite(pointsLimite)};
        bande.insert(bande.end(), interieurs.begin(), interieurs.end());
        CreateMeshFromPaths(bande);
    }
    return true;
}

// initOrigine resets the page, including the running routine, the counters, the picture and the
// limit; supprimerLignes clears the guidance line. Whatever the flags, the list of passes is
// emptied and guidance loses its headland set.
void LogiqueCanvasTourniere::SupprimerTourniere(bool initOrigine, bool supprimerLignes)
{
    if (initOrigine)
    {
        // Deleting from the page or the field change stops passes still being made.
        if (routineTourniere_)
            routines_.Arreter(routineTourniere_);
        routineTourniere_ = 0;
        nbTourniere = 0;
        MontrerNombre();
        if (textureOrigine && image)
        {
            image = textureOrigine;
            ++versionImage;
        }
        // Comes before the texts below because rebuilding the mesh writes both area texts, which
        // are then replaced by their reset wording.
        ReinitialiserMeshLimite();
        if (liens_.detruireLimiteInterrieure)
            liens_.detruireLimiteInterrieure();
        // The limit drawn is gone; a later page opening must not draw it again.
        positionslimiteInterrieure.clear();
        anneauxLimiteInterrieure.clear();
        textSurfaceInterrieur =
            "Surface interrieure: " + (champActif ? Nombre(champActif->surface) : std::string()) + " Ha";
        textSurfaceTourniere = "Surface tournière: -- Ha";
    }
    if (supprimerLignes)
    {
        CanvasLignes::PointA = Vector3d{};
        CanvasLignes::PointB = Vector3d{};
        if (liens_.detruireLignes)
            liens_.detruireLignes();
        CanvasLignes::LigneValide = false;
    }
    if (tournieres)
        tournieres->ListeLigne().clear();
    // Releases only guidance's share; the tournieres member keeps the emptied set for the next
    // run.
    CanvasLignes::tournieres.reset();
    Changer();
}

void LogiqueCanvasTourniere::ReinitialiserMeshLimite()
{
    if (pointsLimite.size() > 2)
        CreateMeshFromPathLimite(PolygonesTournieres::CheminLimite(pointsLimite));
    else
        MettreMaillage(Maillage{});
}

void LogiqueCanvasTourniere::MettreMaillage(std::optional<Maillage> m)
{
    maillage = std::move(m);
    // Goes up at each replacement, even by an empty mesh, so comparing numbers is enough to notice
    // a change.
    ++versionMaillage;
}

namespace
{
// Even-odd tessellation of rings given in units.
TessellationPairImpair::Resultat TesselerAnneaux(const PolygonesTournieres::Chemins& paths)
{
    // One contour per ring. Under the even-odd rule a point is filled when an odd number of rings
    // surround it: between the boundary and an inner ring that is one, inside the inner ring it is
    // two, hence a hole.
    std::vector<std::vector<std::pair<double, double>>> contours;
    contours.reserve(paths.size());
    for (const auto& p : paths)
        contours.push_back(PolygonesTournieres::VersContour(p));
    return TessellationPairImpair::TriangulerContours(contours);
}
} // namespace

void LogiqueCanvasTourniere::CreateMeshFromPathLimite(const PolygonesTournieres::Chemin& path)
{
    TessellationPairImpair::Resultat t = TessellationPairImpair::Trianguler(PolygonesTournieres::VersContour(path));
    MettreMaillageInterieur(Maillage{std::move(t.sommets), std::move(t.indices)});
}

void LogiqueCanvasTourniere::CreateMeshFromPathsLimite(const PolygonesTournieres::Chemins& paths)
{
    // A single ring has no holes or sibling pieces to combine and goes through the one-contour
    // triangulation.
    if (paths.size() == 1)
    {
        CreateMeshFromPathLimite(paths.front());
        return;
    }
    TessellationPairImpair::Resultat t = TesselerAnneaux(paths);
    MettreMaillageInterieur(Maillage{std::move(t.sommets), std::move(t.indices)});
}

void LogiqueCanvasTourniere::MettreMaillageInterieur(Maillage m)
{
    // The mesh is stored first because the area is measured on the stored copy.
    MettreMaillage(std::move(m));
    // Square metres to hectares: a mesh of 75000 gives 7.5, and in a field of 10 the headland text
    // shows 2.5.
    const double x = std::fabs(CalculerAireMesh(&*maillage)) / 10000.0;
    textSurfaceTourniere = "Surface Tournière: " + Nombre(Arrondi2(std::fabs(SurfaceChamp() - x))) + " Ha";
    textSurfaceInterrieur = "Surface Intérieure: " + Nombre(Arrondi2(std::fabs(x))) + " Ha";
}

void LogiqueCanvasTourniere::CreateMeshFromPaths(const PolygonesTournieres::Chemins& paths)
{
    TessellationPairImpair::Resultat t = TesselerAnneaux(paths);
    MettreMaillage(Maillage{std::move(t.sommets), std::move(t.indices)});
    // Here the mesh is the band, so the roles are swapped: the measured area is the headland's and
    // the interior is what remains of the field.
    const double x = CalculerAireMesh(&*maillage) / 10000.0;
    textSurfaceTourniere = "Surface Tournière: " + Nombre(Arrondi2(std::fabs(x))) + " Ha";
    textSurfaceInterrieur = "Surface Intérieure: " + Nombre(Arrondi2(std::fabs(SurfaceChamp() - x))) + " Ha";
}

double LogiqueCanvasTourniere::CalculerAireMesh(const Maillage* mesh)
{
    if (!mesh || mesh->sommets.size() < 3)
        return 0.0;
    double aire = 0.0;
    const auto& s = mesh->sommets;
    // Indices are read three by three; testing t + 2 ignores an incomplete last group and avoids
    // subtracting from an unsigned size.
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3)
    {
        const auto& a = s[static_cast<std::size_t>(mesh->indices[t])];
        const auto& b = s[static_cast<std::size_t>(mesh->indices[t + 1])];
        const auto& c = s[static_cast<std::size_t>(mesh->indices[t + 2])];
        // Half the cross product of two sides, made positive for each triangle so that mixed
        // winding cannot cancel areas. For (0,0), (4,0), (0,3) it gives 12 / 2 = 6.
        aire +=
            std::fabs((b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first)) / 2.0;
    }
    return aire;
}

void LogiqueCanvasTourniere::ChargerImageChamp()
{
    // Cleared first, so a picture that cannot be found does not leave the previous field's one in
    // place.
    textureOrigine.reset();
    if (!champActif || !limiteActif)
        return;
    const std::string dossier = "Champs/" + champActif->nom + "/Limites/" + limiteActif->nom;
    if (auto chemin = CheminsSauvegarde::Fichier(dossier, limiteActif->nom + ".png"))
        textureOrigine = DecodeurPng::Decoder(chemin->string());
    image = textureOrigine;
    ++versionImage;
}

void LogiqueCanvasTourniere::CalculerCentreEtEchelle()
{
    // The boundary picture's own framing, so that the overlay lands on the drawn field.
    if (pointsLimite.empty())
        return;
    double minX = pointsLimite[0].x, maxX = minX, minZ = pointsLimite[0].z, maxZ = minZ;
    for (const Vector3d& p : pointsLimite)
    {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // A boundary without width or depth keeps the previous framing rather than dividing by zero
    // below.
    const double largeur = maxX - minX, hauteur = maxZ - minZ;
    if (!(largeur > 0.0) || !(hauteur > 0.0))
        return;
    centerX = (minX + maxX) / 2.0;
    centerZ = (minZ + maxZ) / 2.0;
    const int w = textureOrigine ? textureOrigine->largeur : largeurImageDefaut;
    const int h = textureOrigine ? textureOrigine->hauteur : hauteurImageDefaut;
    // The smaller ratio makes the whole boundary fit without distortion. A field of 200 by 100 m
    // in an 800 by 600 picture gets min(4, 6) = 4 pixels per metre.
    scaleImg = std::min(w / largeur, h / hauteur);
}

std::pair<int, int> LogiqueCanvasTourniere::VersPixel(double x, double z, int largeur, int hauteur) const
{
    // The middle of the boundary lands in the middle of the picture. At 4 pixels per metre and 800
    // columns, a point 100 m right of the centre gives 400 + 400 = 800, which is then held at the
    // last column, 799.
    const double colonne = std::nearbyint(largeur / 2.0 - centerX * scaleImg + x * scaleImg);
    const double rang = std::nearbyint(hauteur / 2.0 - centerZ * scaleImg + z * scaleImg);
    const auto borne = [](double v, int n)
    {
        // The negated test also sends NaN to 0, before the cast to int where it would be
        // undefined.
        if (!(v >= 0.0))
            return 0;
        return v > n - 1 ? n - 1 : static_cast<int>(v);
    };
    return {borne(colonne, largeur), borne(rang, hauteur)};
}

// Bresenham's line in integers, for all directions, both ends included. From (0,0) to (3,1) the
// error starts at 3 - 1 = 2 and the pixels drawn are (0,0), (1,0), (2,1) and (3,1).
void LogiqueCanvasTourniere::DrawLineFast(ImageRgba& image, int x0, int y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int erreur = dx + dy;
    while (true)
    {
        // Checked for each pixel, so a line may start, end or pass outside the picture.
        if (x0 >= 0 && x0 < image.largeur && y0 >= 0 && y0 < image.hauteur)
        {
            // Rows count from the bottom; the pixels are stored from the top.
            std::uint8_t* p =
                image.pixels.data() + (static_cast<std::size_t>(image.hauteur - 1 - y0) * image.largeur + x0) * 4u;
            p[0] = p[1] = p[2] = p[3] = 255;
        }
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use this one value, taken before either step, so x and y can advance together
        // for a diagonal move.
        const int e2 = 2 * erreur;
        if (e2 >= dy)
        {
            erreur += dy;
            x0 += sx;
        }
        if (e2 <= dx)
        {
            erreur += dx;
            y0 += sy;
        }
    }
}

void LogiqueCanvasTourniere::DrawPolygonOutlineFast(ImageRgba& img, const std::vector<Vector3d>& points) const
{
    if (points.size() < 2)
        return;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const Vector3d& a = points[i];
        // The modulo joins the last point to the first, so open outlines are closed too; a ring
        // already closed just redraws one pixel there.
        const Vector3d& b = points[(i + 1) % points.size()];
        const auto [x0, y0] = VersPixel(a.x, a.z, img.largeur, img.hauteur);
        const auto [x1, y1] = VersPixel(b.x, b.z, img.largeur, img.hauteur);
        DrawLineFast(img, x0, y0, x1, y1);
    }
}

namespace
{
ImageRgba ImageVide(int largeur, int hauteur)
{
    ImageRgba image;
    image.largeur = largeur;
    image.hauteur = hauteur;
    // White everywhere, then alpha, the fourth byte of each pixel, is set to zero so that the
    // picture starts fully transparent.
    image.pixels.assign(static_cast<std::size_t>(largeur) * hauteur * 4u, 255);
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 0;
    return image;
}
} // namespace

void LogiqueCanvasTourniere::CreeImageChamp()
{
    // Without the boundary's picture the passes are drawn on a clear one of the same size.
    ImageRgba copie = textureOrigine ? *textureOrigine : ImageVide(largeurImageDefaut, hauteurImageDefaut);
    // VersPixel depends on this framing, so it is computed before any outline is drawn.
    CalculerCentreEtEchelle();
    if (tournieres)
        for (const LigneVector3d& ligne : tournieres->ListeLigne())
            DrawPolygonOutlineFast(copie, ligne.Points);
    // Drawing was done on a copy: textureOrigine stays unmarked, and outlines of successive runs
    // do not pile up.
    image = std::move(copie);
    ++versionImage;
}

void LogiqueCanvasTourniere::CreeImageChampLimite(const std::vector<Vector3d>& pos)
{
    CreeImageChampLimite(std::vector<std::vector<Vector3d>>{pos});
}

// Draws the given rings instead of the stored passes, since limit mode leaves the list of passes
// empty.
void LogiqueCanvasTourniere::CreeImageChampLimite(const std::vector<std::vector<Vector3d>>& anneaux)
{
    ImageRgba copie = textureOrigine ? *textureOrigine : ImageVide(largeurImageDefaut, hauteurImageDefaut);
    CalculerCentreEtEchelle();
    for (const auto& pos : anneaux)
        DrawPolygonOutlineFast(copie, pos);
    image = std::move(copie);
    ++versionImage;
}
