/*
 * Checks the two ways back to the main thread: functions posted to its queue, and texts sent to a
 * handler registered under an object and method name. Both may be called from another thread, but
 * the work waits until the main thread processes events or runs a frame. Unknown targets and
 * handlers that throw must end up in the log without stopping the loop.
 */
#include "ReinitialisationPlateforme.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <thread>
#include <vector>

class TestRappels : public TestPlateforme
{
};

TEST_F(TestRappels, PosteDepuisUnAutreFilSExecuteSurLeFilPrincipalDansLOrdre)
{
    // Both vectors are touched only by the posted functions and by the test itself, all on the
    // main thread, so they need no lock.
    std::vector<int> recus;
    std::vector<bool> surPrincipal;
    std::thread fil([&] {
        for (int i = 0; i < 500; ++i)
            FilPrincipal::Poster([&, i] {
                recus.push_back(i);
                surPrincipal.push_back(FilPrincipal::EstFilPrincipal());
            });
    });
    // Joined before the check, so all 500 posts are already queued and an empty vector really
    // shows that none has run.
    fil.join();
    EXPECT_TRUE(recus.empty()); // nothing runs on the poster's thread
    // The event loop drains the queue on its own (no frame needed).
    QElapsedTimer t;
    t.start();
    while (recus.size() < 500 && t.elapsed() < 20000)
        QCoreApplication::processEvents();
    // Stops the test here on a short count, as the loop below indexes up to 499.
    ASSERT_EQ(recus.size(), 500u);
    for (int i = 0; i < 500; ++i)
    {
        EXPECT_EQ(recus[i], i);
        EXPECT_TRUE(surPrincipal[i]);
    }
}

TEST_F(TestRappels, ReponseLivreeAuGestionnaireNommeSurLeFilPrincipal)
{
    std::string recu;
    bool principal = false;
    RappelsNommes::Enregistrer("CanvasPortSerie", "OnReceptionDonnees", [&](const std::string& t) {
        recu = t;
        principal = FilPrincipal::EstFilPrincipal();
    });
    // The join guarantees that the text has been sent before the next line checks that nothing was
    // delivered yet.
    std::thread([] { RappelsNommes::Envoyer("CanvasPortSerie", "OnReceptionDonnees", "$GPGGA,1"); }).join();
    EXPECT_TRUE(recu.empty());
    Frames(1);
    EXPECT_EQ(recu, "$GPGGA,1");
    EXPECT_TRUE(principal);
}

TEST_F(TestRappels, ReponseAObjetOuGestionnaireInconnuJournaliseeEtIgnoree)
{
    int appels = 0;
    RappelsNommes::Enregistrer("CanvasWifi", "OnScan", [&](const std::string&) { ++appels; });
    // Two different misses: an object nobody registered, then a known object without that handler.
    RappelsNommes::Envoyer("CanvasInconnu", "OnScan", "0");
    RappelsNommes::Envoyer("CanvasWifi", "OnAutre", "0");
    Frames(1);
    EXPECT_EQ(appels, 0);
    EXPECT_TRUE(Log::Contient("CanvasInconnu.OnScan"));
    EXPECT_TRUE(Log::Contient("CanvasWifi.OnAutre"));
    // The same pair would have reached the handler before; once the object is unregistered, the
    // count must stay at 0.
    RappelsNommes::Desinscrire("CanvasWifi");
    RappelsNommes::Envoyer("CanvasWifi", "OnScan", "0");
    Frames(1);
    EXPECT_EQ(appels, 0);
}

TEST_F(TestRappels, ExceptionDuGestionnaireNeTraversePasLaBoucle)
{
    RappelsNommes::Enregistrer("A", "B", [](const std::string&) { throw std::runtime_error("mauvais texte"); });
    RappelsNommes::Envoyer("A", "B", "x");
    // The throw happens during this frame, not in Envoyer, so it is the loop that has to contain
    // it.
    EXPECT_NO_THROW(Frames(1));
    EXPECT_TRUE(Log::Contient("mauvais texte"));
}
