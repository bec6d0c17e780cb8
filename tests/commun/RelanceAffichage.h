#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// The X server shared by a parallel run now and then refuses a connection under load, and the
// xcb platform then aborts the process before any test has run: the process starts again, a few
// times at most, so that a refused connection is not a failed test.
namespace RelanceAffichage
{
inline std::vector<std::string> arguments;
inline QtMessageHandler precedent = nullptr;

inline void Gestionnaire(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    const int essai = qEnvironmentVariableIntValue("TARNIS_ESSAI_AFFICHAGE");
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized")) &&
        essai < 10 && !arguments.empty())
    {
        qputenv("TARNIS_ESSAI_AFFICHAGE", QByteArray::number(essai + 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * (essai + 1)));
        std::vector<char*> argv;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
    }
    if (precedent)
        precedent(type, contexte, message);
}
} // namespace RelanceAffichage

// Call before the application object is built.
inline void RelancerSiAffichageRefuse()
{
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    const std::string tout((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    RelanceAffichage::arguments.clear();
    for (std::size_t debut = 0; debut < tout.size();)
    {
        const std::size_t fin = tout.find('\0', debut);
        RelanceAffichage::arguments.push_back(tout.substr(debut, fin - debut));
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    RelanceAffichage::precedent = qInstallMessageHandler(RelanceAffichage::Gestionnaire);
}
