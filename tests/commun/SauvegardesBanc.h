#pragma once
#include "DossierApplication.h"
#include "SauvegardesBinaire.h"

#include <QString>
#include <QTemporaryDir>

// A QML bench's fresh save tree: the save root points into a temporary folder while it lives.
// Held in a std::optional, whose emplace() lets the old tree go before the new one is set.
class SauvegardesBanc
{
public:
    SauvegardesBanc()
    {
        DossierApplication::Definir(dossier_.path().toStdString());
        SauvegardesBinaire::Reinitialiser();
    }
    ~SauvegardesBanc()
    {
        SauvegardesBinaire::Reinitialiser();
        DossierApplication::Reinitialiser();
    }
    SauvegardesBanc(const SauvegardesBanc&) = delete;
    SauvegardesBanc& operator=(const SauvegardesBanc&) = delete;

private:
    QTemporaryDir dossier_;
};
