#pragma once
#include "PontSectionsVelmor.h"

// An own-brand section controller: every operation goes to its plug-in class through the bridge.
template <class Interface> class ControleurVelmor : public Interface
{
public:
    bool Init(const std::string& go, const std::string& cb) override { return pont_.Init(go, cb); }
    void Envoi(const std::vector<int>& etats) override { pont_.Envoi(etats); }
    void ModeAuto() override { pont_.ModeAuto(); }
    void ModeManuel() override { pont_.ModeManuel(); }
    void Deconnexion() override { pont_.Deconnexion(); }

protected:
    ControleurVelmor(const char* classe, const char* prefixe) : pont_(classe, prefixe) {}

private:
    PontSectionsVelmor pont_;
};
