#pragma once
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "DossierApplication.h"
#include "Log.h"
#include "SauvegardesBinaire.h"

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>

// What the window benches of the vehicle pages share: a fresh data folder for the list files,
// both tabs reset around the page object's own slots, and the check of a written screenshot.
struct BancDonneesVehicules
{
    // A new, empty data folder named after `prefixe`, with the log silenced.
    void Creer(const std::string& prefixe)
    {
        Log::Silencieux(true);
        std::string modele = "/tmp/" + prefixe + "-XXXXXX";
        dossier = mkdtemp(modele.data());
        DossierApplication::Definir(dossier.string());
        SauvegardesBinaire::Reinitialiser();
    }

    // Both tabs back to their start; the page object lives across tests, so its own slots stay.
    static void ReinitialiserOnglets()
    {
        auto lv = CanvasVehicule::LiensSelection();
        auto lo = CanvasOutils::LiensSelection();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        CanvasVehicule::LiensSelection().changement = lv.changement;
        CanvasVehicule::LiensSelection().desactiveCanvas = lv.desactiveCanvas;
        CanvasOutils::LiensSelection().changement = lo.changement;
        CanvasOutils::LiensSelection().desactiveCanvas = lo.desactiveCanvas;
    }

    void Supprimer()
    {
        if (dossier.empty())
            return;
        SauvegardesBinaire::Reinitialiser();
        DossierApplication::Reinitialiser();
        std::filesystem::remove_all(dossier);
        dossier.clear();
    }

    // A written picture of the window's size that is not one flat colour.
    static bool CaptureLisible(const QString& chemin)
    {
        QImage image(chemin);
        if (image.width() != 1280 || image.height() != 800)
            return false;
        const QRgb premier = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                if (image.pixel(x, y) != premier)
                    return true;
        return false;
    }

    std::filesystem::path dossier;
};
