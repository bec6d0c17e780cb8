#pragma once
#include "InfoApk.h"
#include "Version.h"

#include <QString>

#include <optional>
#include <vector>

// The older-versions panel's list: the five newest stable versions, then with the beta switch
// the five newest betas, each with the texts its row shows.
class EntreesVersions
{
public:
    struct VersionEntry
    {
        InfoApk Info;
        std::optional<Version> Key;
        bool IsBeta = false;
        QString Display;
        QString TexteLigne; // the row's child 0: the version without marker, empty for a beta
        QString Label() const { return Display.isEmpty() ? QString::fromStdString(Info.nom) : Display; }
    };
    static constexpr std::size_t Maximum = 5;

    static std::vector<VersionEntry> Lister(const std::vector<InfoApk>& liste, bool betas);
};
