/*
 * Sorts files into stable and beta entries by their names, orders each group newest first and cuts
 * it to Maximum. Betas are appended after the stable ones on request, so the groups are never
 * mixed.
 */
#include "EntreesVersions.h"

#include "InfoVersions.h"

#include <QRegularExpression>

#include <algorithm>

std::vector<EntreesVersions::VersionEntry> EntreesVersions::Lister(const std::vector<InfoApk>& liste, bool betas)
{
    // The marker in either case, the ending in lower case only.
    static const QRegularExpression beta(QStringLiteral(R"(_(?i:B)\d+\.\d+\.\d+\.apk$)"));
    // The digits must follow the underscore directly: "x_1.4.2.apk" gives "1.4.2", while
    // "x_B1.4.2.apk" does not match and leaves TexteLigne empty.
    static const QRegularExpression ligne(QStringLiteral(R"(_(\d+\.\d+\.\d+)\.apk$)"));
    std::vector<VersionEntry> stables, lesBetas;
    for (const InfoApk& apk : liste)
    {
        VersionEntry e;
        e.Info = apk;
        e.Key = InfoVersions::ExtraireVersion(apk.nom, true);
        // Names without a version are left out, which lets the sort below read Key without testing
        // it.
        if (!e.Key)
            continue;
        const QString nom = QString::fromStdString(apk.nom);
        e.IsBeta = beta.match(nom).hasMatch();
        e.Display = InfoVersions::RecupVersion(apk.nom);
        const auto m = ligne.match(nom);
        e.TexteLigne = m.hasMatch() ? m.captured(1) : QString();
        (e.IsBeta ? lesBetas : stables).push_back(std::move(e));
    }
    // Sorted through indices: equal keys keep their list order.
    auto trier = [](std::vector<VersionEntry>& v) {
        std::vector<std::size_t> ordre(v.size());
        for (std::size_t i = 0; i < ordre.size(); ++i)
            ordre[i] = i;
        // The operands are swapped to get descending order.
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&v](std::size_t a, std::size_t b) { return v[b].Key->composantes < v[a].Key->composantes; });
        std::vector<VersionEntry> tries;
        // The cut comes after the sort, so of seven entries the two oldest are dropped.
        for (std::size_t i = 0; i < ordre.size() && i < Maximum; ++i)
            tries.push_back(v[ordre[i]]);
        v = std::move(tries);
    };
    trier(stables);
    trier(lesBetas);
    if (betas)
        stables.insert(stables.end(), lesBetas.begin(), lesBetas.end());
    return stables;
}
