// The section-controller link's per-frame work with a 16-section implement: a frame with
// nothing new, a frame that sends a changed request to the controller's bridge, a frame that
// applies a changed answer to the sections, and the reading of one answer. Each is meant to
// stay a small part of one whole fix (bench_chaine_par_fix). The sections switch without a
// painting attached: what the painting does at a switch is the same with or without a
// controller and is timed with the painting.
#include "BoucleFrame.h"
#include "CanvasOutils.h"
#include "CanvasSections.h"
#include "CanvasVehicule.h"
#include "ControleDeSections.h"
#include "Horloge.h"
#include "Info.h"
#include "Log.h"
#include "Outil.h"
#include "Peinture.h"
#include "Plugin.h"
#include "ReponseSections.h"
#include "SectionsProtocolesManager.h"
#include "Vehicule.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
constexpr int NombreSections = 16;
const char* const ClasseRadion = "com.lumetra.canplugin.protocoles.sectionprotocole.radion.RadionBridge";

// A controller class that takes every call and answers nothing: only the terminal's side is timed.
class ControleurMuet : public ClassePlugin
{
public:
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string&, const ArgumentsPlugin& arguments) override
    {
        benchmark::DoNotOptimize(arguments.data());
        return std::int64_t{0};
    }
};

struct Banc
{
    Peinture peinture;
    ControleDeSections controle{nullptr};
    CanvasSections lien;

    explicit Banc(bool retourInfo)
    {
        Log::Silencieux(true);
        Horloge::PiloterALaMain(true);
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Plugin::Enregistrer(ClasseRadion, std::make_shared<ControleurMuet>());
        auto outil = std::make_shared<Outil>();
        outil->typeAttelage = "Porte";
        outil->nbSection = NombreSections;
        outil->sections.assign(NombreSections, Sections{});
        for (auto& s : outil->sections)
            s.largeurSection = 0.75;
        outil->largeur = 12;
        outil->distOutilCentreVehicule = -6;
        outil->protocoleCoupureAuto = "Radion";
        outil->retourInfoCoupure = retourInfo;
        CanvasOutils::outilActif = outil;
        CanvasVehicule::vehiculeActif = std::make_shared<Vehicule>();
        lien.Demarrer(peinture, controle);
        BoucleFrame::Pas(0.01);
        controle.InitSectionOutil();
        controle.SetVehicule(CanvasVehicule::vehiculeActif);
        controle.InitSectionVehicule();
        lien.InitSections();
        lien.OnSectionUpdate("1|");
    }
    ~Banc()
    {
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
        SectionsProtocolesManager::Reinitialiser();
        Plugin::Retirer(ClasseRadion);
    }
    std::vector<Sections>& S() { return *controle.GetSections(); }
};

std::string Reponse(int bascule)
{
    std::string t = "1|";
    for (int i = 0; i < NombreSections; ++i)
    {
        if (i > 0)
            t.push_back(' ');
        t.push_back(i == bascule ? '0' : '1');
    }
    return t;
}

// Painting on, requests unchanged: the frame compares and sends nothing.
void BM_FrameLienInchange(benchmark::State& state)
{
    Banc b(false);
    b.peinture.PeintureActive(true);
    b.lien.ParFrame();
    for (auto _ : state)
        b.lien.ParFrame();
}
BENCHMARK(BM_FrameLienInchange);

// Painting on, one request changed each frame: the whole array goes through the bridge.
void BM_FrameLienEnvoi(benchmark::State& state)
{
    Banc b(false);
    b.peinture.PeintureActive(true);
    int i = 0;
    for (auto _ : state)
    {
        Sections& s = b.S()[static_cast<std::size_t>(i++ % NombreSections)];
        s.sectionAllumeSansAnticipation = !s.sectionAllumeSansAnticipation;
        b.lien.ParFrame();
    }
}
BENCHMARK(BM_FrameLienEnvoi);

// Painting off, each frame an answer (read, kept, applied) that switches one section the other
// way, at once (no delay): all on, then one off, all on again, the next one off...
void BM_FrameLienReponseAppliquee(benchmark::State& state)
{
    Banc b(true);
    std::vector<std::string> reponses;
    for (int i = 0; i < NombreSections; ++i)
    {
        reponses.push_back(Reponse(-1));
        reponses.push_back(Reponse(i));
    }
    std::size_t i = 0;
    for (auto _ : state)
    {
        b.lien.OnSectionUpdate(reponses[i++ % reponses.size()]);
        b.lien.ParFrame();
    }
}
BENCHMARK(BM_FrameLienReponseAppliquee);

void BM_LectureReponse16(benchmark::State& state)
{
    const std::string texte = Reponse(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(LireReponseSections(texte));
}
BENCHMARK(BM_LectureReponse16);
} // namespace
