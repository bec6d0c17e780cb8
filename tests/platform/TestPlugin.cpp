/*
 * Exercises the plug-in registry with a simulated class: a class object is registered under a
 * name, then static calls and instance creation go through that name. An instance answers later,
 * from its own thread, through a handler registered by object and method name. The test therefore
 * has to run frames for the answer to be delivered. Unknown names must raise ErreurPlugin, and the
 * neutral conversions of plug-in values are checked apart.
 */
#include "ReinitialisationPlateforme.h"

#include <thread>

class TestPlugin : public TestPlateforme
{
};

namespace
{
// A simulated plug-in that answers through a named callback from its own thread.
class ObjetEcho : public ObjetPlugin
{
public:
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& a) override
    {
        if (methode == "echo")
        {
            // The arguments are, in order, the target object, its handler and the text; they are
            // turned into local strings because the thread may outlive this call and the list it
            // received.
            std::string objet = ValeursPlugin::EnTexte(a.at(0));
            std::string gestionnaire = ValeursPlugin::EnTexte(a.at(1));
            std::string texte = ValeursPlugin::EnTexte(a.at(2));
            // Copied by value: a detached thread must not refer to this stack frame.
            std::thread([=] { RappelsNommes::Envoyer(objet, gestionnaire, texte); }).detach();
            // Only says that the request was taken; the text itself comes through the handler.
            return true;
        }
        throw ErreurPlugin("méthode inconnue " + methode);
    }
};
class ClasseEcho : public ClassePlugin
{
public:
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return std::make_shared<ObjetEcho>(); }
    ValeurPlugin AppelerStatique(const std::string& m, const ArgumentsPlugin&) override
    {
        if (m == "version")
            return std::string("1.0");
        // Names not handled here fall to the base class, which raises the ErreurPlugin expected
        // for "absente".
        return ClassePlugin::AppelerStatique(m, {});
    }
};
} // namespace

TEST_F(TestPlugin, CreationEtAppelsParNomDeClasseEtDeMethode)
{
    Plugin::Enregistrer("com.exemple.echo", std::make_shared<ClasseEcho>());
    EXPECT_EQ(ValeursPlugin::EnTexte(Plugin::AppelerStatique("com.exemple.echo", "version")), "1.0");
    auto objet = Plugin::Creer("com.exemple.echo");
    std::string recu;
    RappelsNommes::Enregistrer("Page", "OnEcho", [&](const std::string& t) { recu = t; });
    EXPECT_TRUE(ValeursPlugin::EnBool(objet->Appeler("echo", {std::string("Page"), std::string("OnEcho"), std::string("0")})));
    // The answer comes from the plug-in's thread: poll frames until it lands, however busy the machine.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The handler runs inside Frames, on this thread, so recu needs no lock; the deadline turns a
    // lost answer into a failed check, not an endless loop.
    while (recu.empty() && std::chrono::steady_clock::now() < fin)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
    }
    EXPECT_EQ(recu, "0");
}

TEST_F(TestPlugin, ClasseOuMethodeInconnueLeveUneErreurDePlugin)
{
    EXPECT_THROW(Plugin::Creer("com.lumetra.wifiplugin"), ErreurPlugin);
    Plugin::Enregistrer("com.exemple.echo", std::make_shared<ClasseEcho>());
    EXPECT_THROW(Plugin::AppelerStatique("com.exemple.echo", "absente"), ErreurPlugin);
    EXPECT_THROW(Plugin::Creer("com.exemple.echo")->Appeler("absente", {}), ErreurPlugin);
}

TEST(ValeursPluginTest, ConversionsNeutres)
{
    EXPECT_EQ(ValeursPlugin::EnEntier(ValeurPlugin{}), 0);
    // Text that is not a number gives the caller's default, here -1, whereas the empty value above
    // gives 0.
    EXPECT_EQ(ValeursPlugin::EnEntier(ValeurPlugin{std::string("x")}, -1), -1);
    EXPECT_EQ(ValeursPlugin::EnTexte(ValeurPlugin{OctetsPlugin{'a', 'b'}}), "ab");
    EXPECT_DOUBLE_EQ(ValeursPlugin::EnDouble(ValeurPlugin{std::int64_t{3}}), 3.0);
}
