#pragma once
#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "EncodeurPng.h"
#include "ImageLimite.h"
#include "Limite.h"
#include "SauvegardesBinaire.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

// The headland benches' field "Carre": a 100 m square boundary from (20, 30), a point a metre
// as driven, and its picture where the field keeps it.
namespace banc
{
inline std::shared_ptr<Champ> ChampCarre()
{
    auto champ = std::make_shared<Champ>();
    champ->nom = "Carre";
    champ->surface = 1.0;
    return champ;
}

// The boundary, with its picture written into the current save tree.
inline std::shared_ptr<Limite> LimiteCarre()
{
    auto limite = std::make_shared<Limite>();
    for (int i = 0; i < 100; ++i)
        limite->points.emplace_back(20.0 + i, 0.3, 30.0);
    for (int i = 0; i < 100; ++i)
        limite->points.emplace_back(120.0, 0.3, 30.0 + i);
    for (int i = 0; i < 100; ++i)
        limite->points.emplace_back(120.0 - i, 0.3, 130.0);
    for (int i = 0; i < 100; ++i)
        limite->points.emplace_back(20.0, 0.3, 130.0 - i);
    limite->points.push_back(limite->points.front());
    limite->surface = 1.0;
    limite->ReconstruireChemin();
    const auto octets = EncodeurPng::Encoder(*ImageLimite::CreeImageChamp(*limite));
    const QString dossier =
        QString::fromStdString(SauvegardesBinaire::DossierSauvegardes()) + "/Champs/Carre/Limites/Limite_du_Champ";
    QDir().mkpath(dossier);
    QFile f(dossier + "/Limite_du_Champ.png");
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
    return limite;
}
} // namespace banc
