/*
 * Drives the implement wizard, a fixed run of pages that edit one Outil record in place. Entree
 * fills contenu_ from the record when a page opens and writes defaults for values not yet set.
 * User actions then arrive through Choisir, ChampModifie, ChampTermine, BoutonCote and Curseur,
 * which keep the record and the page content in step. Total width, section count and section
 * widths depend on each other, and the sideways offset is stored relative to half the width, so
 * these values must be changed together. Sauvegarder passes the record to the host.
 */
#include "AssistantOutil.h"

#include "ListeProtocolesSections.h"
#include "SaisieNombre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Protocoles::Sections::ListeProtocolesSections;

namespace
{
// One title for each page handled in Entree, in the same order.
constexpr const char* Titres[] = {"Type de travail",      "Type d’attelage", "Type d’attelage",  "Configuration outil",
                                  "Marque / Modèle",      "Protocole coupure automatique",
                                  "Largeur outil et Sections", "Décalage outil", "Distance attelage",
                                  "Chevauchement",        "Anticipation",    "Résumé outil"};
// These texts are stored in the record, compared with it and used as picture file names, so they
// carry no accents and must not be reworded as if they were labels.
constexpr const char* Positions[] = {"Arriere", "Avant"};
constexpr const char* Attelages[] = {"Porte", "Tracte"};

} // namespace

// The order matters: records store a position in this list and a position in a type's picture
// list, so inserting or moving an entry changes what existing records point to. The name is
// matched as text as well, so renaming a type breaks that match.
const std::vector<AssistantOutil::TypeTravailOutil>& AssistantOutil::TypesTravail()
{
    static const std::vector<TypeTravailOutil> types{
        {"Pulvérisation", "Outils/Travaux/Pulverisation.png", "Pulvérisateur",
         {"Pulverisateur1.png", "Pulverisateur2.png", "Pulverisateur3.png"}},
        {"Semis", "Outils/Travaux/Semis.png", "Semoir", {"Semoir1.png", "Semoir2.png", "Semoir3.png", "Semoir4.png"}},
        {"Travail du sol", "Outils/Travaux/TravailDuSol.png", "Charrue", {"Charrue1.png", "Charrue2.png", "Herse1.png"}},
        {"Epandage", "Outils/Travaux/Epandage.png", "Epandeur", {"Epandeur1.png", "Epandeur2.png"}},
    };
    return types;
}

AssistantOutil::AssistantOutil() : AssistantEnregistrement({std::begin(Titres), std::end(Titres)}) {}


// The sign becomes a word and the number is shown without it: -1.5 gives the negative word, then
// 1.5 in the host's format. Zero and NaN both give the neutral word alone.
std::string AssistantOutil::TexteSigne(double v, const char* positif, const char* negatif, const char* neutre) const
{
    if (v == 0.0 || std::isnan(v))
        return neutre;
    return std::string(v < 0.0 ? negatif : positif) + " " + Format(std::abs(v)) + " m";
}

void AssistantOutil::Avancer()
{
    // Choices move on by themselves only for a new implement outside summary edit.
    SuivantSi(!record_->Modifier() && !ModifResume());
}

void AssistantOutil::Redessiner()
{
    if (liens_.initSectionOutil)
        liens_.initSectionOutil(record_);
}

// Built from the make and the width as they are now, so it has to run after a width change: on
// leaving the width page, and before saving from it.
void AssistantOutil::Renommer()
{
    record_->nom = record_->marque + " en " + Format(record_->largeur) + " mètres";
}

void AssistantOutil::Entree(int page)
{
    if (!record_)
        return;
    Outil& o = *record_;
    auto& c = contenu_;
    switch (page)
    {
    case TypeTravail:
        EntreeTypes(TypesTravail(), o.indexTypeTravail);
        break;
    case AttelageAvAr:
    case AttelagePorteTracte:
    {
        const bool position = page == AttelageAvAr;
        const auto& liste = position ? Positions : Attelages;
        const std::string& valeur = position ? o.typeAttelageAvAr : o.typeAttelage;
        for (int i = 0; i < 2; ++i)
            c.choix.push_back({liste[i], std::string("Outils/Attelages/") + liste[i] + ".png"});
        // A trailed implement is shown when stored but cannot be chosen here.
        if (!position)
            c.choix[1].actif = false;
        // Enabled first, then disabled again in the last branch when the stored text is neither of
        // the two choices.
        ActiveBtn(true);
        if (valeur == liste[0])
            Marquer(c.choix, 0);
        else if (valeur == liste[1])
            Marquer(c.choix, 1);
        else
            ActiveBtn(false);
        break;
    }
    case TypeOutil:
    {
        // A kept index outside this work type's pictures counts as not chosen.
        const bool choisi = EntreeImages(TypesTravail(), o.typeDeTravail, "Outils/", o.indexTypeOutilImg);
        // Passing false restores the fields derived from the picture without moving on to the next
        // page.
        if (choisi)
            ChoixImage(o.indexTypeOutilImg, false);
        ActiveBtn(choisi);
        break;
    }
    case Marque:
        ActiveBtn(true);
        ActivationDesactivationCamera(false);
        EntreeMarque();
        break;
    case Protocole:
    {
        ActiveBtn(true);
        ActivationDesactivationCamera(false);
        // Kept as a member because Choisir turns the chosen index back into a name through this
        // list.
        protocoles_ = ListeProtocolesSections::GetAllProtocolesNames();
        for (const auto& nom : protocoles_)
            c.choix.push_back({nom, "Protocoles/" + nom + ".png"});
        c.choixParLigne = 2;
        auto it = std::find(protocoles_.begin(), protocoles_.end(), o.protocoleCoupureAuto);
        // -1 means that the stored name is not in the list, as for an empty one; the first
        // protocol is then written to the record.
        int i = it == protocoles_.end() ? -1 : static_cast<int>(it - protocoles_.begin());
        if (i < 0)
        {
            // Kept as it stands: no controller reads the flag of "Aucun".
            o.protocoleCoupureAuto = protocoles_.front();
            o.retourInfoCoupure = true;
            i = 0;
        }
        Marquer(c.choix, i);
        // Set after the fallback, so the title shows the protocol actually kept.
        c.titrePage = "Protocole " + o.protocoleCoupureAuto;
        break;
    }
    case Largeur:
        ActiveBtn(true);
        ActivationDesactivationCamera(false);
        DeplacementCamera(VueResetPos);
        // -1 marks a width that was never set. The defaults go into the record as well as the
        // fields, so they hold even if the user types nothing.
        if (o.largeur != -1.0)
            c.champs = {{"Largeur outil (m)", SaisieNombre::F3(std::abs(o.largeur))},
                        {"Largeur de travail (m)", SaisieNombre::F3(std::abs(o.largeurTravail))},
                        {"Nombre de sections", std::to_string(o.nbSection)}};
        else
        {
            c.champs = {{"Largeur outil (m)", "12"}, {"Largeur de travail (m)", "12"}, {"Nombre de sections", "1"}};
            o.nbSection = 1;
            o.largeur = 12.0;
            o.largeurTravail = 12.0;
        }
        // Runs after the defaults because it may divide the width by the count: a new record with
        // no sections gets one of 12 m.
        InitInputLargeurSection(true);
        break;
    case Decalage:
        ActiveBtn(true);
        ActivationLignePointiller(true);
        ModifierMessageAvertissement(TexteDecalage);
        ActivationMessageAvertissementMesure(true);
        ActivationDesactivationCamera(true);
        DeplacementCamera(VueDeclageOutilGaucheDroite);
        if (liens_.vehiculeParDefaut)
            liens_.vehiculeParDefaut();
        c.champs = {{"Décalage (m)", "0"}};
        c.boutonsCote = {Bouton("Gauche"), Bouton("Centre"), Bouton("Droite")};
        // A new implement outside summary edit starts centred, whatever offset the record held.
        if (!o.Modifier() && !ModifResume())
        {
            distance_ = 0.0;
            o.distOutilCentreVehicule = 0.0;
            // Replaces the 0 just stored with minus half the width, which is how centred is
            // stored: -6 for a width of 12. The three buttons must exist by now, or the call does
            // nothing.
            BoutonCote(1);
        }
        else
        {
            const double demi = o.largeur / 2.0;
            // The record stores the offset minus half the width, so adding the half gives the
            // offset back: with a width of 12, a stored -4 gives 2, to the right.
            const double d = o.distOutilCentreVehicule + demi;
            distance_ = d;
            if (d > 0.0 && d != -demi)
            {
                c.champs[0].texte = SaisieNombre::F3(std::abs(d));
                MarquerCote(2);
            }
            else if (d < 0.0 && d != -demi)
            {
                c.champs[0].texte = SaisieNombre::F3(std::abs(d));
                MarquerCote(0);
            }
            else
                MarquerCote(1);
        }
        Redessiner();
        break;
    case DistanceAttelage:
        ModifierMessageAvertissement(TexteDistance);
        ActivationMessageAvertissementMesure(true);
        ActiveBtn(true);
        ActivationDesactivationCamera(true);
        DeplacementCamera(o.typeAttelageAvAr == "Avant" ? VueDeclageAvant : VueDeclageArriere);
        c.champs = {{"Distance (m)", "0"}};
        c.boutonsCote = {Bouton("Avant"), Bouton("Arrière")};
        // -1 marks a distance that was never set; it becomes 0.
        if (o.distAttelagePtApplicataion != -1.0)
            c.champs[0].texte = SaisieNombre::F3(std::abs(o.distAttelagePtApplicataion));
        else
            o.distAttelagePtApplicataion = 0.0;
        decalage_ = o.distAttelagePtApplicataion;
        if (liens_.vehiculeParDefaut)
            liens_.vehiculeParDefaut();
        // Takes the sign from the hitch position and writes the distance back to the record.
        BoutonCote(-1);
        break;
    case Chevauchement:
        ActiveBtn(true);
        DeplacementCamera(VueResetPos);
        ActivationDesactivationCamera(false);
        c.curseur = true;
        if (o.chevauchement != -1.0)
            c.curseurValeur = o.chevauchement;
        else
        {
            c.curseurValeur = 90.0;
            o.chevauchement = c.curseurValeur;
        }
        c.texteCurseur = Format(SaisieNombre::Entier(c.curseurValeur)) + " %";
        break;
    case Anticipation:
        ActiveBtn(true);
        // Only the opening time is tested, as both times get their defaults together.
        if (o.anticipationCoupureOuverture != -1.0)
            c.champs = {{"Anticipation ouverture (s)", Format(o.anticipationCoupureOuverture)},
                        {"Anticipation fermeture (s)", Format(o.anticipationCoupureFermeture)}};
        else
        {
            c.champs = {{"Anticipation ouverture (s)", "0"}, {"Anticipation fermeture (s)", "0"}};
            o.anticipationCoupureOuverture = 0.0;
            o.anticipationCoupureFermeture = 0.0;
        }
        break;
    case Resume:
        RemplirResume();
        MontrerResume();
        MasquerValider();
        // Returns instead of breaking, so that RegleValider below does not run after
        // MasquerValider.
        return;
    default:
        return;
    }
    RegleValider(o.Modifier());
}

// Switches off the dotted line and the measuring warning that Entree switched on, so they do not
// stay on the next page.
void AssistantOutil::Sortie(int page)
{
    switch (page)
    {
    case Largeur:
        Renommer();
        break;
    case Decalage:
        ActivationLignePointiller(false);
        ActivationMessageAvertissementMesure(false);
        break;
    case DistanceAttelage:
        ActivationMessageAvertissementMesure(false);
        break;
    default:
        break;
    }
}

// Rebuilds the section rows behind the fixed fields, which stay as they are. With true, stored
// widths are kept when there are enough of them; with false, the total width is shared equally: 12
// m over 5 sections gives 2.4 m each.
void AssistantOutil::InitInputLargeurSection(bool depuisRecord)
{
    Outil& o = *record_;
    auto& champs = contenu_.champs;
    champs.resize(PremierChampSection);
    // A negative count is treated as zero. The section list is then emptied and the loop below has
    // nothing to visit, so no division by zero takes place.
    const auto n = static_cast<std::size_t>(std::max(o.nbSection, 0));
    // Sections shorter than the count would leave rows without a width: equal shares then.
    if (!depuisRecord || o.sections.size() < n || n == 0)
    {
        o.sections.assign(n, ::Sections{});
        for (auto& s : o.sections)
            s.largeurSection = o.largeur / static_cast<double>(n);
    }
    for (std::size_t i = 0; i < n; ++i)
        champs.push_back({"Section " + std::to_string(i + 1), SaisieNombre::F3(o.sections[i].largeurSection)});
}

// Returns n when the protocol accepts it or is not known. Otherwise it tells the user what is
// allowed, corrects the count field and returns the replacement: the maximum of a range, or the
// last of a list of fixed values. With a range of 1 to 8, 20 becomes 8.
int AssistantOutil::TestNbMaxProtocole(int n)
{
    const auto* protocole = ListeProtocolesSections::GetProtocole(record_->protocoleCoupureAuto);
    if (!protocole)
        return n;
    const auto& regle = protocole->RegleSections;
    if (regle.EstValide(n))
        return n;
    std::string texte;
    int corrige = regle.Max();
    if (regle.TypeRegle() == TypeRegleSections::ValeursFixes && regle.ValeursFixes() && !regle.ValeursFixes()->empty())
    {
        const auto& valeurs = *regle.ValeursFixes();
        texte = "Le protocole " + protocole->Name + " peut avoir uniquement ";
        for (std::size_t i = 0; i < valeurs.size(); ++i)
        {
            if (i > 0)
                texte += " ou ";
            texte += std::to_string(valeurs[i]);
        }
        texte += " section(s).";
        corrige = valeurs.back();
    }
    else
        texte = "Le protocole " + protocole->Name + " peut avoir entre " + std::to_string(regle.Min()) + " et " +
                std::to_string(regle.Max()) + " section(s).";
    if (liens_.alerte)
        liens_.alerte("Attention !", texte);
    // The field is corrected here as well as the returned count, so the page does not go on
    // showing the refused number.
    if (contenu_.champs.size() > 2)
        contenu_.champs[2].texte = std::to_string(corrige);
    return corrige;
}

void AssistantOutil::Choisir(int index)
{
    // Inactive choices, such as the trailed hitch, are refused along with indexes out of range, so
    // the list lookups below stay within bounds.
    if (!record_ || !Ouvert() || !DansListe(index, contenu_.choix.size()) ||
        !contenu_.choix[static_cast<std::size_t>(index)].actif)
        return;
    Outil& o = *record_;
    auto& c = contenu_;
    switch (CanvasActuel())
    {
    case TypeTravail:
        // Name and index are stored together: this page marks its choice by index, while the
        // picture page finds its list by name.
        o.typeDeTravail = TypesTravail()[static_cast<std::size_t>(index)].nom;
        o.indexTypeTravail = index;
        Marquer(c.choix, index);
        Avancer();
        return;
    case AttelageAvAr:
        o.typeAttelageAvAr = Positions[index];
        Marquer(c.choix, index);
        Avancer();
        return;
    case AttelagePorteTracte:
        o.typeAttelage = Attelages[index];
        Marquer(c.choix, index);
        Avancer();
        return;
    case TypeOutil:
        ChoixImage(index, true);
        return;
    case Protocole:
    {
        o.protocoleCoupureAuto = protocoles_[static_cast<std::size_t>(index)];
        const auto* p = ListeProtocolesSections::GetProtocole(o.protocoleCoupureAuto);
        // A protocol that is not found counts as giving no feedback.
        o.retourInfoCoupure = p && p->RetourInfo;
        c.titrePage = "Protocole " + o.protocoleCoupureAuto;
        Marquer(c.choix, index);
        // The count must fit the new protocol: a new implement goes on to the widths page.
        SuivantSi(!o.Modifier());
        return;
    }
    default:
        return;
    }
}

// Needs sImages_ filled by EntreeImages for the current work type, and an index within it. Entree
// checks this through the value EntreeImages returns, and Choisir through the choices built from
// the same list.
void AssistantOutil::ChoixImage(int index, bool presse)
{
    Outil& o = *record_;
    Marquer(contenu_.choix, index);
    // The implement type follows from the work type's name; a name not in the list leaves it
    // unchanged.
    for (const auto& t : TypesTravail())
        if (o.typeDeTravail == t.nom)
            o.typeOutil = t.typeOutil;
    o.indexTypeOutilImg = index;
    o.cheminImage = "Outils/" + sImages_[static_cast<std::size_t>(index)];
    // The colour set uses the same index as the picture, so the two change together.
    o.matCouleurs = index;
    if (presse)
        Avancer();
}

// Applies the edits that can go straight into the record. On the width page, the total width in
// field 0 only has its text stored here; ChampTermine applies it, since that resets all the
// sections.
void AssistantOutil::ChampModifie(int champ, const std::string& texte)
{
    if (!record_ || !DansListe(champ, contenu_.champs.size()))
        return;
    if (CanvasActuel() == Marque)
    {
        ChampMarque(champ, texte);
        return;
    }
    Outil& o = *record_;
    contenu_.champs[static_cast<std::size_t>(champ)].texte = texte;
    if (CanvasActuel() != Largeur)
        return;
    // The working width is set alone, without touching the total width or the sections.
    if (champ == 1)
    {
        if (const auto x = SaisieNombre::LireDecimal(texte))
            o.largeurTravail = SaisieNombre::Arrondi3(std::abs(*x));
    }
    else if (champ == 2)
    {
        const auto n = SaisieNombre::LireEntier(texte);
        // A count that cannot be read, or a protocol that is not known, leaves the count and the
        // sections as they were.
        if (!n || !ListeProtocolesSections::GetProtocole(o.protocoleCoupureAuto))
            return;
        // The count is corrected before the width is shared out, so the rows match the accepted
        // number: 4 sections on 12 m become 3 m each.
        o.nbSection = TestNbMaxProtocole(*n);
        InitInputLargeurSection(false);
        Changement();
    }
    else if (champ >= PremierChampSection)
    {
        const auto i = static_cast<std::size_t>(champ - PremierChampSection);
        const auto x = SaisieNombre::LireDecimal(texte);
        if (!x || i >= o.sections.size())
            return;
        o.sections[i].largeurSection = std::abs(SaisieNombre::Arrondi3(*x));
        double somme = 0.0;
        // The stored list may be longer than the count, so only the first nbSection entries are
        // added up.
        for (std::size_t k = 0; k < o.sections.size() && k < static_cast<std::size_t>(o.nbSection); ++k)
            somme += o.sections[k].largeurSection;
        // The sections decide the widths here, the reverse of typing a total: 3, 3 and 3.5 m give
        // 9.5 m for both.
        o.largeur = somme;
        o.largeurTravail = somme;
    }
}

// The text is kept even when it is not a number, but the record changes only with a value that
// parses. Changement runs in both cases.
void AssistantOutil::ChampTermine(int champ, const std::string& texte)
{
    if (!record_ || !DansListe(champ, contenu_.champs.size()))
        return;
    Outil& o = *record_;
    contenu_.champs[static_cast<std::size_t>(champ)].texte = texte;
    const auto x = SaisieNombre::LireDecimal(texte);
    switch (CanvasActuel())
    {
    case Largeur:
        // A width that does not parse keeps the sections as they are.
        if (champ == 0 && x)
        {
            const double w = SaisieNombre::Arrondi3(std::abs(*x));
            o.largeur = w;
            o.largeurTravail = w;
            contenu_.champs[1].texte = SaisieNombre::F3(w);
            // Any individual section widths are replaced by equal shares of the new total.
            InitInputLargeurSection(false);
        }
        break;
    case Decalage:
        if (x)
        {
            // The distance only waits in distance_ at this point; BoutonCote writes it to the
            // record once a side is pressed. At zero, left and right are turned off, since neither
            // side would mean anything.
            distance_ = SaisieNombre::Arrondi3(*x);
            actionsCote_ = distance_ != 0.0;
            contenu_.boutonsCote[0].actif = actionsCote_;
            contenu_.boutonsCote[2].actif = actionsCote_;
            Redessiner();
        }
        break;
    case DistanceAttelage:
        if (x)
        {
            // A typed sign is dropped, because the call below sets it from the hitch position.
            decalage_ = SaisieNombre::Arrondi3(std::abs(*x));
            BoutonCote(-1);
        }
        break;
    case Anticipation:
        // Times are limited to between 0 and 5 seconds: 7 is stored as 5.
        if (x)
            (champ == 0 ? o.anticipationCoupureOuverture : o.anticipationCoupureFermeture) = std::clamp(*x, 0.0, 5.0);
        break;
    default:
        break;
    }
    Changement();
}

// Marks one button and clears the others; an index outside the list, such as -1, clears them all.
void AssistantOutil::MarquerCote(int bouton)
{
    auto& b = contenu_.boutonsCote;
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i].marque = static_cast<int>(i) == bouton;
    // Left and right follow actionsCote_, which ChampTermine sets when the distance is not zero.
    // Centre is not touched.
    if (CanvasActuel() == Decalage && b.size() == 3)
        b[0].actif = b[2].actif = actionsCote_;
}

// On the offset page 0, 1 and 2 are left, centre and right; on the hitch page 0 is front and 1 is
// rear. Elsewhere the call has no effect.
void AssistantOutil::BoutonCote(int bouton)
{
    if (!record_)
        return;
    Outil& o = *record_;
    auto& c = contenu_;
    if (CanvasActuel() == Decalage && c.boutonsCote.size() == 3)
    {
        const double demi = o.largeur / 2.0;
        if (bouton == 1)
        {
            o.distOutilCentreVehicule = -demi;
            c.champs[0].texte = "0";
        }
        else if ((bouton == 0 || bouton == 2) && actionsCote_)
        {
            // With a width of 12 and a distance of 2, right stores 2 - 6 = -4 and left stores -6 -
            // 2 = -8, either side of the centred -6.
            o.distOutilCentreVehicule = bouton == 2 ? std::abs(distance_) - demi : -demi - std::abs(distance_);
            c.champs[0].texte = SaisieNombre::F3(std::abs(distance_));
        }
        else
            return;
        Redessiner();
        MarquerCote(bouton);
    }
    else if (CanvasActuel() == DistanceAttelage)
    {
        if (bouton == 0)
            decalage_ = std::abs(decalage_);
        else if (bouton == 1)
            decalage_ = -std::abs(decalage_);
        // -1: the sign follows the hitch position.
        else if (o.typeAttelageAvAr == "Avant")
            decalage_ = std::abs(decalage_);
        else
            decalage_ = -std::abs(decalage_);
        o.distAttelagePtApplicataion = decalage_;
        Redessiner();
        // With -1 the button marks stay as they are, since no button was pressed.
        if (bouton >= 0)
            MarquerCote(bouton);
    }
    else
        return;
    Changement();
}

// The record gets the value passed through Entier while the slider keeps the raw one, so the
// conversion does not move the handle.
void AssistantOutil::Curseur(double valeur)
{
    if (!record_ || CanvasActuel() != Chevauchement)
        return;
    record_->chevauchement = SaisieNombre::Entier(valeur);
    contenu_.curseurValeur = valeur;
    contenu_.texteCurseur = Format(record_->chevauchement) + " %";
    Changement();
}

void AssistantOutil::RemplirResume()
{
    const Outil& o = *record_;
    auto& c = contenu_;
    // The same conversion as on the offset page: a width of 12 and a stored -8 give -2, shown as 2
    // m to the left.
    double decalage = o.distOutilCentreVehicule + o.largeur / 2.0;
    if (decalage == -o.largeur / 2.0 || std::isnan(decalage))
        decalage = 0.0;
    c.imageResume = o.cheminImage;
    c.pageImageResume = TypeOutil;
    // Each line carries the page that edits its value, so several lines lead to the same page. A
    // line moved to another page needs its index changed too.
    c.lignesResume = {
        {o.nom + " m", Marque},
        {"Type de travail : " + o.typeDeTravail, TypeTravail},
        {"Position de l'attelage : " + o.typeAttelageAvAr, AttelageAvAr},
        {"Attelage : " + o.typeAttelage, AttelagePorteTracte},
        {"Largeur outil : " + Format(o.largeur) + " m", Largeur},
        {"Largeur de travail de l'outil : " + Format(o.largeurTravail) + " m", Largeur},
        {"nombre de section : " + std::to_string(o.nbSection), Largeur},
        {"Distance attelage et point d'application : " +
             TexteSigne(o.distAttelagePtApplicataion, "Avant", "Arrière", "Centré"),
         DistanceAttelage},
        {"Décalage de l'outil : " + TexteSigne(decalage, "Droite", "Gauche", "Centré"), Decalage},
        {"Chevauchement : " + Format(std::trunc(o.chevauchement)) + " %", Chevauchement},
        {"Anticipation ouverture : " + Format(o.anticipationCoupureOuverture) + " s", Anticipation},
        {"Anticipation fermeture : " + Format(o.anticipationCoupureFermeture) + " s", Anticipation},
        {"Protocole : " + o.protocoleCoupureAuto, Protocole},
    };
}

// Returns false without a record, true when the host has set no saving link, and otherwise the
// link's own answer.
bool AssistantOutil::Sauvegarder(bool depuisResume)
{
    if (!record_)
        return false;
    if (!depuisResume && CanvasActuel() == Marque)
        record_->nom = record_->marque;
    // Renamed before writing, so the saved name matches the saved width.
    if (!depuisResume && CanvasActuel() == Largeur)
        Renommer();
    if (!liens_.enregistrer)
        return true;
    // The second argument is true for a new implement. The third is the page saved from, which is
    // Resume whenever depuisResume is set, whatever page is current.
    return liens_.enregistrer(*record_, !record_->Modifier(), depuisResume ? Resume : CanvasActuel());
}
