/*
 * Fills and reads the vehicle wizard's pages, working directly on the held record. Entree builds a
 * page from the record and writes defaults for measurements not yet entered; Choisir, ChampTermine
 * and BoutonCote write the user's input back, and Sortie removes the page's banner and guide
 * lines. The two antenna offset pages share decalage_, a signed distance whose sign gives the
 * side, so it belongs to whichever was entered last. The summary turns the record into lines
 * leading back to their pages, and Sauvegarder hands it to the host.
 */
#include "AssistantVehicule.h"

#include "ListeDeProtocolesAutoGuidage.h"
#include "SaisieNombre.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace
{
// A title's position is its page index, and the last title is taken as the summary. Inserting one
// shifts the pages after it, so the page constants used in the switches below must change with it.
constexpr const char* Titres[] = {"Type véhicule", "Véhicule", "Marque / Modèle", "Position latérale antenne",
                                  "Position longitudinale antenne", "Mesure hauteur antenne", "Mesure rayon roue",
                                  "Mesure empattement", "Mesure essieu arrière → attelage", "Protocoles", "Résumé"};

} // namespace

// Choisir stores a position in this table in the record, and ChoixImage a picture's position.
// Reordering would make existing records point to another type or picture; entries added at the
// end keep the old indexes valid.
const std::vector<AssistantVehicule::TypeVehicule>& AssistantVehicule::Types()
{
    static const std::vector<TypeVehicule> types{
        {"Tracteur", "Vehicules/Types/Tracteur.png",
         {"Tracteur1.png", "Tracteur2.png", "Tracteur3.png", "Tracteur4.png", "Tracteur5.png", "Tracteur6.png", "Tracteur7.png"}},
        {"Moissoneuse", "Vehicules/Types/Moissoneuse.png", {"Moissoneuse1.png", "Moissoneuse2.png"}},
        {"Castreuse", "Vehicules/Types/Castreuse.png", {"Castreuse1.png"}},
    };
    return types;
}

AssistantVehicule::AssistantVehicule() : AssistantEnregistrement({std::begin(Titres), std::end(Titres)}) {}


std::string AssistantVehicule::GetDecalageTexte(double valeur, const char* positif, const char* negatif,
                                                const char* zero) const
{
    if (valeur == 0.0)
        return zero;
    return std::string(valeur < 0.0 ? negatif : positif) + " " + Format(std::abs(valeur)) + " m";
}

void AssistantVehicule::Entree(int page)
{
    if (!record_)
        return;
    Vehicule& v = *record_;
    auto& c = contenu_;
    switch (page)
    {
    case Type:
    {
        EntreeTypes(Types(), v.indexTypeVehicule);
        // Page 0 never shows its validate button.
        MasquerValider();
        return;
    }
    case Image:
    {
        const bool choisi = EntreeImages(Types(), v.typeVehicule, "Vehicules/Tracteurs/", v.indexTypeVehiculeImg);
        // false keeps ChoixImage on this page; with true it could call Suivant while this entry is
        // still running.
        if (choisi)
            ChoixImage(v.indexTypeVehiculeImg, false);
        ActiveBtn(choisi);
        break;
    }
    case Marque:
        ActiveBtn(true);
        ActivationDesactivationCamera(false);
        DeplacementCamera(VueResetPos);
        EntreeMarque();
        break;
    case DecalageGD:
    case DecalageAVAR:
    {
        const bool gd = page == DecalageGD;
        ActiveBtn(true);
        ActivationDesactivationCamera(true);
        DeplacementCamera(gd ? VueDecalageAntGaucheDroite : VueDecalageAntAvantArriere);
        ActivationLignePointiller(true);
        ModifierMessageAvertissement(TexteBanniere);
        ActivationMessageAvertissementMesure(true);
        double& valeur = gd ? v.decalageAntenne_Gauche_Droite : v.decalageAntenne_Avant_Arriere;
        c.champs = {{gd ? "Décalage latéral (m)" : "Décalage longitudinal (m)", "0"}};
        if (gd)
            c.boutonsCote = {Bouton("Gauche"), Bouton("Centre"), Bouton("Droite")};
        else
            c.boutonsCote = {Bouton("Avant"), Bouton("Centre"), Bouton("Arrière")};
        // -99.0 marks an offset not yet entered. Zero could not, since it means centred, nor could
        // -1.0, a valid metre to the left or rear. The field and buttons above must be in place
        // first, because TesterValeur reaches CoteGD or CoteAVAR, which write to them.
        if (valeur != -99.0)
        {
            c.champs[0].texte = SaisieNombre::F3(std::abs(valeur));
            decalage_ = valeur;
            TesterValeur();
        }
        else
        {
            // No side button is marked in this case, yet the record gets 0.0, so leaving the page
            // untouched gives a centred antenna.
            decalage_ = 0.0;
            valeur = 0.0;
        }
        break;
    }
    case Hauteur:
        PreparerMesure(VueHauteurAnt);
        Mesure(v.hauteur_Antenne, 0.0, "0", "Hauteur antenne (m)", false);
        AfficherLigneCote("HauteurAntenne");
        break;
    case RayonRoue:
        PreparerMesure(VueRayonRoue);
        Mesure(v.rayonDeRoue, 0.0, "0", "Rayon de roue (m)", false);
        AfficherLigneCote("RayonRoue");
        break;
    case Empattement:
        PreparerMesure(VueEmpattement);
        Mesure(v.empattement, 2.8, "2.8", "Empattement (m)", false);
        AfficherLigneCote("Empattement");
        break;
    case Attelage:
    {
        PreparerMesure(VueDistEssieuAttelage);
        // Filled lift arms first, then the hitch; the hitch is shown first on the page.
        Mesure(v.distanceEssieuArBrasRelevage, 0.0, "0", "Essieu arrière → bras de relevage (m)", true);
        Mesure(v.distEssieuArAttelage, 0.0, "0", "Essieu arrière → attelage (m)", true);
        // Puts the hitch in field 0, the position ChampTermine tests to choose between the two
        // distances.
        std::swap(c.champs[0], c.champs[1]);
        break;
    }
    case Protocole:
    {
        ActiveBtn(true);
        DeplacementCamera(VueResetPos);
        ActivationDesactivationCamera(false);
        const auto& noms = ProtocolesAutoGuidage::Noms();
        for (std::size_t i = 0; i < noms.size(); ++i)
            c.choix.push_back({noms[i], "Protocoles/" + noms[i] + ".png", false, true, i != 0});
        c.choixParLigne = 2;
        if (!ProtocolesAutoGuidage::EstConnu(v.protocoleAutoguidage))
            v.protocoleAutoguidage = "Aucun";
        int index = -1;
        for (std::size_t i = 0; i < noms.size(); ++i)
            if (noms[i] == v.protocoleAutoguidage)
                index = static_cast<int>(i);
        if (index < 0)
        {
            c.titrePage = "Protocole";
            ActiveBtn(false);
        }
        else
        {
            Marquer(c.choix, index);
            c.titrePage = "Protocole " + v.protocoleAutoguidage;
        }
        break;
    }
    case Resume:
        RemplirResume();
        MontrerResume();
        // The summary needs no action here: Valider recognises it by its index before looking at
        // the action.
        RegleValider(false);
        return;
    default:
        return;
    }
    RegleValider(v.Modifier());
}

void AssistantVehicule::PreparerMesure(CameraView vue)
{
    ActiveBtn(true);
    ActivationDesactivationCamera(true);
    DeplacementCamera(vue);
    ModifierMessageAvertissement(TexteBanniere);
    ActivationMessageAvertissementMesure(true);
}

// -1.0 stands for a measurement not yet entered; the default then goes into both the field and the
// record. A wheelbase at -1.0 shows "2.8" and becomes 2.8 even if nothing is typed. `absolu` drops
// the sign for display only.
void AssistantVehicule::Mesure(double& champ, double defaut, const char* texteDefaut, const char* libelle, bool absolu)
{
    std::string texte;
    if (champ != -1.0)
        texte = SaisieNombre::F3(absolu ? std::abs(champ) : champ);
    else
    {
        texte = texteDefaut;
        champ = defaut;
    }
    contenu_.champs.push_back({libelle, texte});
}

// In a normal move this runs before the next page's Entree, so a following measuring page can turn
// the banner on again. The preview is not touched here: the make and protocol pages turn it off on
// entry.
void AssistantVehicule::Sortie(int page)
{
    switch (page)
    {
    case DecalageGD:
    case DecalageAVAR:
        ActivationLignePointiller(false);
        ActivationMessageAvertissementMesure(false);
        break;
    case Hauteur:
    case RayonRoue:
    case Empattement:
        EffacerLigneCote();
        ActivationMessageAvertissementMesure(false);
        break;
    case Attelage:
        ActivationMessageAvertissementMesure(false);
        break;
    default:
        break;
    }
}

void AssistantVehicule::Choisir(int index)
{
    if (!record_ || !Ouvert())
        return;
    Vehicule& v = *record_;
    auto& c = contenu_;
    if (!DansListe(index, c.choix.size()))
        return;
    switch (CanvasActuel())
    {
    case Type:
        v.typeVehicule = Types()[static_cast<std::size_t>(index)].nom;
        v.indexTypeVehicule = index;
        Marquer(c.choix, index);
        // Moves on even in modify mode, as page 0 has no validate button. The record is written
        // first, since contenu_ holds the next page afterwards.
        Suivant();
        return;
    case Image:
        ChoixImage(index, true);
        return;
    case Protocole:
        v.protocoleAutoguidage = ProtocolesAutoGuidage::Noms()[static_cast<std::size_t>(index)];
        c.titrePage = "Protocole " + v.protocoleAutoguidage;
        Marquer(c.choix, index);
        SuivantSi(!v.Modifier());
        return;
    default:
        return;
    }
}

// Also runs on entry, to reapply the stored picture. A press moves on only for a new record
// outside summary editing; otherwise the page stays, so that the choice can be validated. `index`
// must be valid in sImages_.
void AssistantVehicule::ChoixImage(int index, bool suivant)
{
    Vehicule& v = *record_;
    Marquer(contenu_.choix, index);
    v.cheminImage = std::string("Vehicules/Tracteurs/") + sImages_[static_cast<std::size_t>(index)];
    v.indexTypeVehiculeImg = index;
    if (liens_.choixCouleur)
        liens_.choixCouleur(v);
    if (!suivant || v.Modifier() || ModifResume())
    {
        ActiveBtn(true);
        Changement();
        return;
    }
    Suivant();
}

// Only the make page reacts during typing; the measuring pages wait for ChampTermine, so a
// half-typed number does not reach the record.
void AssistantVehicule::ChampModifie(int champ, const std::string& texte)
{
    if (record_ && CanvasActuel() == Marque)
        ChampMarque(champ, texte);
}

void AssistantVehicule::ChampTermine(int champ, const std::string& texte)
{
    if (!record_ || !DansListe(champ, contenu_.champs.size()))
        return;
    Vehicule& v = *record_;
    // The field keeps what was typed unless the page rewrites it.
    contenu_.champs[static_cast<std::size_t>(champ)].texte = texte;
    const auto x = SaisieNombre::LireDecimal(texte);
    if (!x)
    {
        Changement();
        return;
    }
    switch (CanvasActuel())
    {
    case DecalageGD:
    case DecalageAVAR:
        // The typed sign decides the side, whichever button was marked: on page 3, -0.3 is left
        // and 0.3 right.
        decalage_ = SaisieNombre::Arrondi3(*x);
        (CanvasActuel() == DecalageGD ? v.decalageAntenne_Gauche_Droite : v.decalageAntenne_Avant_Arriere) = decalage_;
        TesterValeur();
        break;
    case Hauteur:
        v.hauteur_Antenne = SaisieNombre::Arrondi3(std::abs(*x));
        break;
    case RayonRoue:
        v.rayonDeRoue = SaisieNombre::Arrondi3(std::abs(*x));
        break;
    case Empattement:
        v.empattement = SaisieNombre::Arrondi3(std::abs(*x));
        break;
    // Stored with the sign reversed: 1.25 typed becomes -1.25, and the page and summary take the
    // absolute value to show 1.25.
    case Attelage:
        (champ == 0 ? v.distEssieuArAttelage : v.distanceEssieuArBrasRelevage) = -SaisieNombre::Arrondi3(*x);
        break;
    default:
        break;
    }
    Changement();
}

// Picks the button that agrees with the sign, so BoutonCote does not flip the value but records
// it, marks the side and updates the antenna position. An offset of 0.3 gives button 2 on page 3
// and button 0 on page 4.
void AssistantVehicule::TesterValeur()
{
    // Left/forward is button 0 on page 3; on page 4 forward is 0 and rearward 2.
    const bool gd = CanvasActuel() == DecalageGD;
    if (decalage_ < 0.0)
        BoutonCote(gd ? 0 : 2);
    else if (decalage_ > 0.0)
        BoutonCote(gd ? 2 : 0);
    else
        BoutonCote(1);
}

void AssistantVehicule::BoutonCote(int bouton)
{
    if (!record_ || bouton < 0 || bouton > 2)
        return;
    if (CanvasActuel() == DecalageGD)
        CoteGD(bouton);
    else if (CanvasActuel() == DecalageAVAR)
        CoteAVAR(bouton);
    else
        return;
    Changement();
}

// Right is positive. A press changes the sign only if it disagrees with the button: 0.3 with
// button 0 becomes -0.3, and pressing again changes nothing. At zero a side button only moves the
// mark.
void AssistantVehicule::CoteGD(int bouton)
{
    auto& c = contenu_;
    if (bouton == 0 && decalage_ > 0.0)
        decalage_ = -decalage_;
    else if (bouton == 2 && decalage_ < 0.0)
        decalage_ = -decalage_;
    else if (bouton == 1)
    {
        decalage_ = 0.0;
        c.champs[0].texte = std::string(1, '0');
    }
    record_->decalageAntenne_Gauche_Droite = decalage_;
    antenneX_ = static_cast<float>(decalage_);
    Marquer(c.boutonsCote, bouton);
}

// The signs mirror CoteGD: forward, button 0, is positive. The field is rewritten without its
// sign, so -0.4 typed shows 0.4 with the rear button marked.
void AssistantVehicule::CoteAVAR(int bouton)
{
    auto& c = contenu_;
    if (bouton == 0 && decalage_ < 0.0)
        decalage_ = -decalage_;
    else if (bouton == 2 && decalage_ > 0.0)
        decalage_ = -decalage_;
    else if (bouton == 1)
        decalage_ = 0.0;
    record_->decalageAntenne_Avant_Arriere = decalage_;
    antenneZ_ = static_cast<float>(decalage_);
    c.champs[0].texte = SaisieNombre::F3(std::abs(decalage_));
    Marquer(c.boutonsCote, bouton);
}

void AssistantVehicule::RemplirResume()
{
    const Vehicule& v = *record_;
    auto& c = contenu_;
    c.imageResume = v.cheminImage;
    c.pageImageResume = Image;
    // A stored type index outside the table names the type by its stored name.
    const std::string type = DansListe(v.indexTypeVehicule, typeVehicules.size())
                                 ? typeVehicules[static_cast<std::size_t>(v.indexTypeVehicule)]
                                 : v.typeVehicule;
    // Each line carries the page that Raccourci opens when it is pressed; both hitch distances
    // lead to the same one.
    c.lignesResume = {
        {v.marque + " " + v.modele, Marque},
        {"Type: " + type + " ", Type},
        {"Hauteur antenne : " + Format(v.hauteur_Antenne) + " m", Hauteur},
        {"Décalage antenne latéral : " + GetDecalageTexte(v.decalageAntenne_Gauche_Droite, "Droite", "Gauche", "Centré"),
         DecalageGD},
        {"Décalage antenne longitudinal : " +
             GetDecalageTexte(v.decalageAntenne_Avant_Arriere, "Avant", "Arrière", "Centré"),
         DecalageAVAR},
        {"Essieu → attelage : " + Format(std::abs(v.distEssieuArAttelage)) + " m", Attelage},
        {"Essieu → relevage : " + Format(std::abs(v.distanceEssieuArBrasRelevage)) + " m", Attelage},
        {"Rayon de la roue Arrière : " + Format(std::abs(v.rayonDeRoue)) + " m", RayonRoue},
        {"Empattement: " + Format(std::abs(v.empattement)) + " m", Empattement},
        {"Protocole : " + v.protocoleAutoguidage, Protocole},
    };
}

// Without a bound enregistrer this reports success, so Valider closes the wizard; false from the
// host keeps it open with the record still held.
bool AssistantVehicule::Sauvegarder(bool depuisResume)
{
    (void)depuisResume;
    if (!record_)
        return false;
    const bool nouveau = !record_->Modifier();
    if (!liens_.enregistrer)
        return true;
    return liens_.enregistrer(*record_, nouveau);
}
