#pragma once
#include "Plugin.h"

#include <QSerialPort>

#include <string>

// One serial device of the serial plug-in on Linux, over Qt Serial Port on the main thread.
// Received bytes go, one chunk per read, to the named callback (object, method).
class LiaisonSerieLinux : public ObjetPlugin
{
public:
    LiaisonSerieLinux(std::string chemin, qint32 bauds, std::string nomObjet, std::string nomRappel);
    ~LiaisonSerieLinux() override;

    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments) override;

    const std::string& Chemin() const { return chemin_; }

private:
    void Ouvrir();
    void Ecrire(const char* donnees, qint64 taille);

    std::string chemin_;
    std::string nomObjet_;
    std::string nomRappel_;
    QSerialPort port_;
};
