// Every kind of saved record, written through the save layer, matches to the byte the files kept
// in tests/app/enregistrements: a change of field order, name, type or framing shows here before
// it reaches a farmer's tablet. TARNIS_REECRIRE_ENREGISTREMENTS=1 rewrites the kept files (only
// after a deliberate format change).
#include "Apparence.h"
#include "Champ.h"
#include "InfoApk.h"
#include "LigneC.h"
#include "LigneChemin.h"
#include "LigneDroite.h"
#include "Limite.h"
#include "ModeAntennes.h"
#include "ModeAntennesSerie.h"
#include "Ntrip.h"
#include "Outil.h"
#include "Points.h"
#include "PortSerie.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaire.h"
#include "Sections.h"
#include "StockageValeursDivers.h"
#include "Tache.h"
#include "TestSauvegardes.h"
#include "Vehicule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// TARNIS_DOSSIER_ENREGISTREMENTS is a macro that the build must define as the folder of kept
// files; without it this test does not compile.
const std::filesystem::path DossierFiges = TARNIS_DOSSIER_ENREGISTREMENTS;

// Only the exact value "1" turns rewriting on; "0", "true" or an empty value leaves the tests
// comparing.
bool Reecrire()
{
    const char* v = std::getenv("TARNIS_REECRIRE_ENREGISTREMENTS");
    // getenv returns null when the variable is unset, and building a std::string from null is
    // undefined, so the pointer is tested first.
    return v && std::string(v) == "1";
}

// Limite, Points, LigneC and LigneChemin records all carry these points, so changing one value
// alters the bytes of four kept files. The values mix signs and sizes, and -1e-3 has no exact
// binary form.
std::vector<Vector3d> Trace()
{
    return {{0.0, 0.0, 0.0}, {12.5, 0.0, -3.25}, {25.125, 0.5, -7.0}, {-1e-3, 0.0, 1e6}};
}

// A 3 m section starting at the given position: -3.0 gives edges at -3.0 and 0.0 and an
// rpSectionPosition of -30, while 1.5 gives 1.5, 4.5 and 15.
Sections SectionRemplie(double position)
{
    Sections s;
    s.largeurSection = 3.0;
    s.sectionAllume = true;
    s.positionGauche = position;
    s.positionDroit = position + 3.0;
    s.pointGauche = {position, 0.0, 1.0};
    s.pointDroit = {position + 3.0, 0.0, 1.0};
    s.color = Sections::Rouge;
    s.rpSectionWidth = 25;
    s.rpSectionPosition = static_cast<std::int32_t>(position * 10);
    s.sectionWidth = 3.0;
    return s;
}
} // namespace

class EnregistrementsOctets : public TestSauvegardes
{
protected:
    // Appends each record as the pages do, then compares the whole list file with the kept one.
    template <class T>
    void Verifier(const std::vector<T>& enregistrements, const std::string& nom)
    {
        // Saving appends, so the order of the vector is the order in the file, and a second call
        // with the same type and name would lengthen the same list.
        for (const T& e : enregistrements)
            SauvegardesBinaireGenerique::SauvegardeObjet(e, "Octets", nom);
        auto chemin = SauvegardesBinaireGenerique::CheminListe<T>("Octets", nom);
        ASSERT_TRUE(chemin);
        ComparerAuFige(*chemin);
    }

    // A failed ASSERT leaves only this function: the calling test goes on to its next kind of
    // record, so one run reports each kind that differs.
    void ComparerAuFige(const std::filesystem::path& ecrit)
    {
        // Only the file name links a written file to its kept one, so two checks must not produce
        // the same name.
        const std::filesystem::path fige = DossierFiges / ecrit.filename();
        const std::string octets = LireFichier(ecrit);
        // Checked before the rewrite, so that an empty result cannot overwrite a kept file.
        ASSERT_FALSE(octets.empty()) << ecrit;
        // When rewriting, the comparison below reads back what was just stored here, so it says
        // nothing about the former format.
        if (Reecrire())
            EcrireFichier(fige, octets);
        ASSERT_TRUE(std::filesystem::exists(fige)) << "fichier de référence absent : " << fige;
        EXPECT_EQ(octets, LireFichier(fige)) << ecrit.filename() << " n'a plus les octets de " << fige;
    }
};

TEST_F(EnregistrementsOctets, VehiculesEtOutils)
{
    Vehicule v;
    v.marque = "Marque é";
    v.modele = "Modèle 7R";
    v.hauteur_Antenne = 3.125;
    v.decalageAntenne_Gauche_Droite = -0.25;
    v.protocoleAutoguidage = "Pelion2";
    v.btnEngagementExterne = true;
    v.indexVehicule = 1;
    // The default record shows a changed default value, the filled one a changed field. The type
    // is spelled out because a braced list does not let the compiler deduce T.
    Verifier<Vehicule>({Vehicule{}, v}, "Vehicules");

    Outil o;
    o.nom = "Semoir 6 m";
    o.largeurTravail = 6.0;
    o.nbSection = 2;
    o.chevauchement = 50.0;
    // The two sections meet at 0.0 and together span the 6 m working width, from -3.0 to 3.0.
    o.sections = {SectionRemplie(-3.0), SectionRemplie(0.0)};
    o.indexOutil = 1;
    Verifier<Outil>({Outil{}, o}, "Outils");
    Verifier<Sections>({Sections{}, SectionRemplie(1.5)}, "Sections");
}

TEST_F(EnregistrementsOctets, ChampsLimitesTaches)
{
    Champ c;
    c.nom = "Les Grands Prés";
    c.surface = 12.345;
    // With twelve decimals, a loss of precision in the saved coordinates would show in the bytes.
    c.refLatitude = 45.508123456789;
    c.refLongitude = -0.123456789012;
    Verifier<Champ>({Champ{}, c}, "Champs");

    Limite l;
    l.index = 2;
    l.surface = 1.5;
    l.cote = "gauche";
    l.points = Trace();
    Verifier<Limite>({Limite{}, l}, "Limites");

    Tache t;
    t.nom = "Semis 2026";
    t.surface = 0.89;
    t.tempsTotalTravail = 3600.5;
    // Fixed texts rather than the clock, since the bytes must be the same on every run.
    t.dateDebutTravail = "27/12/2026 08:00:00";
    t.dateFinTravail = "27/12/2026 09:00:00";
    t.dernierePositionLocale = {10.0, 0.0, -20.0};
    t.derniereRotationLocale = 90.0;
    t.cheminImage = "Semis 2026";
    Verifier<Tache>({Tache{}, t}, "Taches");

    Points p;
    p.points = Trace();
    Verifier<Points>({Points{}, p}, "Points");

    SauvegardeDernierChamp d;
    d.nomChamp = "Les Grands Prés";
    d.indexTache = 0;
    d.indexLigne = 3;
    d.ligneDroite = 1;
    Verifier<SauvegardeDernierChamp>({SauvegardeDernierChamp{}, d}, "DernierChamp");
}

TEST_F(EnregistrementsOctets, Lignes)
{
    LigneDroite ab("AB 1", {0.0, 0.0, 0.0}, {0.0, 0.0, 100.0}, 6.0, "gauche", 0);
    ab.save = true;
    Verifier<LigneDroite>({LigneDroite{}, ab}, "LignesDroites");
    Verifier<LigneC>({LigneC{}, LigneC("Courbe 1", Trace(), 6.0, "droite", 1)}, "LignesCourbes");
    Verifier<LigneChemin>({LigneChemin{}, LigneChemin("Chemin 1", Trace(), 6.0, "bordure", 1)}, "Chemins");
    StockageValeursDivers s;
    // The offset is given as text, so no number formatting comes into play here.
    s.decalageLigne = "-1.25";
    Verifier<StockageValeursDivers>({StockageValeursDivers{}, s}, "Divers");
}

TEST_F(EnregistrementsOctets, RecepteurNtripEtTerminal)
{
    Ntrip n;
    n.utilisateur = "agri";
    n.motDePasse = "secret";
    n.pointDeMontage = "MOUNT01";
    n.url = "caster.example";
    n.port = 2101;
    n.index = 1;
    Verifier<Ntrip>({Ntrip{}, n}, "Ntrip");
    Verifier<PortSerie>({PortSerie{}, PortSerie("/dev/ttyHSL2", "115200", 2, 5)}, "PortSerie");
    Verifier<ModeAntennes>({ModeAntennes{}, ModeAntennes(ModeAntennes::Usb)}, "ModeAntennes");
    Verifier<ModeAntennesSerie>({ModeAntennesSerie{}, ModeAntennesSerie(ModeAntennesSerie::Rtk)}, "ModeSerie");
    InfoApk apk;
    apk.nom = "Tarnis-2.4.1.apk";
    apk.date = "2026-12-01";
    apk.description = "Corrections";
    Verifier<InfoApk>({InfoApk{}, apk}, "Versions");
    Apparence a;
    a.apparence = 1;
    Verifier<Apparence>({Apparence{}, a}, "Apparence");
}

TEST_F(EnregistrementsOctets, MaillagesEtJournalDeCouverture)
{
    Maillage m;
    m.sommets = {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 2.5f}, {0.0f, 0.0f, 2.5f}};
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the 3 by 2.5 rectangle.
    m.indices = {0, 1, 2, 0, 2, 3};
    const std::filesystem::path dossier = Racine() / "Octets";
    std::filesystem::create_directories(dossier);
    // The same mesh twice, so the kept file also fixes how one mesh follows another.
    SauvegardesBinaire::SaveMeshes(dossier.string(), "Tache", std::vector<Maillage>{m, m});
    ComparerAuFige(dossier / "Tache_Mesh.bin");

    const std::string journal = (dossier / "Journal").string();
    SauvegardesBinaire::AppendNewVerticesAndIndices(journal, m.sommets, m.indices);
    // A second append to the same journal, compared only once both are written. The first one
    // brought vertices 0 to 3, so counted over the whole journal 4, 5 and 6 are the first three
    // vertices of this one.
    SauvegardesBinaire::AppendNewVerticesAndIndices(journal, m.sommets, {4, 5, 6});
    ComparerAuFige(dossier / "Journal_Mesh.bin");
}
