#pragma once
#include "BoucleFrame.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"

#include <string>

// A receiver that keeps an RTK fix for tests whose subject is not the position: every frame a
// valid fix is counted as having reached the steering step, as the per-fix chain would.
// Tests of the fix-loss release drive the real chain instead.
class FixesSimules
{
public:
    FixesSimules()
    {
        Localisation::IndicateurQualite(std::string("4"));
        Info::FixValide(Horloge::Temps());
        id_ = BoucleFrame::AjouterParFrame([this] {
            if (actif)
                Info::FixValide(Horloge::Temps());
        });
    }
    ~FixesSimules() { BoucleFrame::Retirer(id_); }
    FixesSimules(const FixesSimules&) = delete;
    FixesSimules& operator=(const FixesSimules&) = delete;

    // False: the receiver goes silent.
    bool actif = true;

private:
    int id_ = 0;
};
