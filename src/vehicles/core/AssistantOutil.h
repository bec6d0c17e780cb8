#pragma once
#include "AssistantEnregistrement.h"
#include "Outil.h"

#include <memory>

class Vehicule;

// What the implement wizard reaches in its host.
struct LiensAssistantOutil
{
    // Writes the record into the list (a new one is appended and numbered); false when the
    // list file could not be written, and the wizard stays open. `page` is where it was saved.
    std::function<bool(Outil& record, bool nouveau, int page)> enregistrer;
    // The preview binds the edited record's sections to the section display.
    std::function<void(const std::shared_ptr<Outil>&)> initSectionOutil;
    // Gives the section display a default vehicle when it has none.
    std::function<void()> vehiculeParDefaut;
    std::function<void(const std::string& titre, const std::string& texte)> alerte;
    std::function<void()> ferme;
    std::function<std::string(double)> formatNombre;
};

// The implement wizard's twelve pages: work type, hitch position and kind, picture, make and
// model, section protocol, widths and sections, lateral offset, hitch distance, overlap,
// anticipation and the summary. It edits the record it holds (the host hands it a copy).
class AssistantOutil : public AssistantEnregistrement<Outil, LiensAssistantOutil>
{
public:
    enum Page { TypeTravail, AttelageAvAr, AttelagePorteTracte, TypeOutil, Marque, Protocole, Largeur,
                Decalage, DistanceAttelage, Chevauchement, Anticipation, Resume };
    enum CameraView { VueDeclageOutilGaucheDroite, VueDeclageArriere, VueDeclageAvant, VueResetPos };
    static constexpr const char* TexteDecalage = "Décalage de l'outil par rapport au centre du véhicule.";
    static constexpr const char* TexteDistance = "Distance entre l'attelage et le point d'application de l'outil.";

    struct TypeTravailOutil
    {
        const char* nom;
        const char* image;
        const char* typeOutil; // the implement word written with a picture
        std::vector<std::string> images; // picture names under "Outils/"
    };
    static const std::vector<TypeTravailOutil>& TypesTravail();

    using Liens = LiensAssistantOutil;

    AssistantOutil();

    void Choisir(int index) override;
    void ChampModifie(int champ, const std::string& texte) override;
    void ChampTermine(int champ, const std::string& texte) override;
    void BoutonCote(int bouton) override;
    void Curseur(double valeur) override;

    // The count the record's protocol allows for `n`, after its alert when it corrects it.
    int TestNbMaxProtocole(int n);
    std::string TexteSigne(double v, const char* positif, const char* negatif, const char* neutre) const;
    // The section field rows start at this field index on the widths page.
    static constexpr int PremierChampSection = 3;

protected:
    void Entree(int page) override;
    void Sortie(int page) override;
    bool Sauvegarder(bool depuisResume) override;

private:
    void ChoixImage(int index, bool presse);
    void Avancer();
    void InitInputLargeurSection(bool depuisRecord);
    void Renommer();
    void Redessiner();
    void MarquerCote(int bouton);
    void RemplirResume();

    std::vector<std::string> protocoles_;
    // Page 7: the distance last typed or shown, and whether the side buttons have their actions.
    double distance_ = 0.0;
    bool actionsCote_ = false;
    // Page 8: the signed distance being edited.
    double decalage_ = 0.0;
};
