/*
 * Hands out objects whose one method, "modeRoot", returns the flag chosen at registration or
 * changed since by the test.
 */
#include "RootModeSimule.h"

#include "ModeRootTablette.h"

namespace
{
class ObjetRoot : public ObjetPlugin
{
public:
    // The flag is copied, so changing `racine` later affects only objects created afterwards.
    explicit ObjetRoot(bool r) : r_(r) {}
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin&) override
    {
        if (methode != "modeRoot")
            throw ErreurPlugin("RootMode : méthode inconnue " + methode);
        return r_;
    }

private:
    bool r_;
};
} // namespace

std::shared_ptr<RootModeSimule> RootModeSimule::Enregistrer(bool racine)
{
    auto s = std::make_shared<RootModeSimule>();
    s->racine = racine;
    Plugin::Enregistrer(ModeRootTablette::Classe, s);
    return s;
}

std::shared_ptr<ObjetPlugin> RootModeSimule::Creer(const ArgumentsPlugin&) { return std::make_shared<ObjetRoot>(racine); }
