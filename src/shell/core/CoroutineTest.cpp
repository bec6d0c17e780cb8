/*
 * Starts and stops a plug-in's background task and passes its text callbacks on to
 * GotJavaCallback. Init has to succeed first.
 */
#include "CoroutineTest.h"

#include "Log.h"
#include "Plugin.h"

#include <exception>

void CoroutineTest::Init()
{
    try
    {
        auto objet = Plugin::Creer(ClassePlugin);
        // The listener captures this, so this object must outlive any callback.
        objet->DefinirEcouteur(InterfaceEcouteur,
                               [this](const std::string& methode, const ArgumentsPlugin& a)
                               {
                                   if (methode == "onJavaCallback" && GotJavaCallback)
                                       GotJavaCallback(a.empty() ? std::string() : ValeursPlugin::EnTexte(a[0]));
                               });
        // Stored only once the listener is in place, so Initialise never reports a half-prepared
        // object.
        plugin_ = std::move(objet);
    }
    catch (const std::exception& e)
    {
        plugin_.reset();
        Log::Erreur(std::string("Init COROUTINE TEST + ") + e.what());
    }
}

void CoroutineTest::StartCoroutine()
{
    if (plugin_)
        plugin_->Appeler("startCoroutine", {});
}

void CoroutineTest::StopCoroutine()
{
    if (plugin_)
        plugin_->Appeler("stopCoroutine", {});
}
