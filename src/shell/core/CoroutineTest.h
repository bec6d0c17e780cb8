#pragma once
#include <functional>
#include <memory>
#include <string>

class ObjetPlugin;

// The developer's check of a plug-in that runs a background task and calls back with text:
// holds the test plug-in object and is its listener. GotJavaCallback is raised on the
// plug-in's own thread.
class CoroutineTest
{
public:
    static constexpr const char* ClassePlugin = "com.lumetra.coroutineplugin.CoroutinePlugin";
    static constexpr const char* InterfaceEcouteur = "com.lumetra.coroutineplugin.JavaCallback";

    // Creates the plug-in object with this as listener; a failure is logged and leaves none.
    void Init();
    // Both do nothing before Init succeeded; their failures reach the caller.
    void StartCoroutine();
    void StopCoroutine();
    bool Initialise() const { return plugin_ != nullptr; }

    std::function<void(const std::string&)> GotJavaCallback;

private:
    std::shared_ptr<ObjetPlugin> plugin_;
};
