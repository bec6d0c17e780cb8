/*
 * Declares a utilities service that holds one shared plug-in object per feature and a flag for the
 * statically called charge class, plus a factory that returns it behind its interface. The
 * constructor fills these members, and later calls depend on what it managed to create.
 */
#pragma once
#include "InterfaceUtilitaires.h"

#include <memory>

// A forward declaration is enough, because std::shared_ptr can be declared over an incomplete
// type.
class ObjetPlugin;

// The tablet-utilities service over the maker's plug-in package, through the plug-in bridge.
class UtilitaireAndroid : public InterfaceUtilitaires
{
public:
    // These names reach the bridge as plain text, so the compiler cannot catch a misspelling.
    static constexpr const char* ClasseLuminosite = "com.lumetra.utilitairesandroid.LuminositePlugin";
    static constexpr const char* ClasseStockage = "com.lumetra.utilitairesandroid.StockagePlugin";
    static constexpr const char* ClasseRoot = "com.lumetra.utilitairesandroid.RootMode";
    static constexpr const char* ClasseId = "com.lumetra.utilitairesandroid.IdAndroidPlugin";
    static constexpr const char* ClasseCharge = "com.lumetra.utilitairesandroid.ChargePluginBridge";
    static constexpr const char* ClasseVolume = "com.lumetra.utilitairesandroid.VolumePluginBridge";
    // The volume object's media-volume getter.
    static constexpr const char* MethodeGetVolume = "getMediaVolume";
    // What the bridge passes as the host activity.
    static constexpr const char* ActiviteHote = "TarnisActivity";

    UtilitaireAndroid();

    int SetLuminosite(int valeur) override;
    // Takes 0 or 1 and returns -1 for anything else.
    int SetModeLuminosite(int valeur) override;
    std::string GetValeurLuminosite() override;
    std::string GetModeLuminosite() override;
    std::string GetSockage() override;
    bool ModeRoot() override;
    std::string GetIdAndroid() override;
    // Throws when the charge class was not found at construction, as StopGetInfoCharge does.
    void GetInfoCharge(const std::string& go, const std::string& cb) override;
    void StopGetInfoCharge() override;
    void GetVolume(const std::string& go, const std::string& cb) override;
    void SetVolume(int vol) override;

private:
    ObjetPlugin& Requis(const std::shared_ptr<ObjetPlugin>& objet, const char* classe) const;

    std::string activite_;
    // Each may be null after construction, so go through Requis or test before use.
    std::shared_ptr<ObjetPlugin> luminosite_, stockage_, root_, id_, volume_;
    // Set at the end of the constructor's first block, so true means that the whole block
    // succeeded.
    bool classeCharge_ = false;
};

// Hands out the service: a new UtilitaireAndroid on every call.
class UtilitaireManager
{
public:
    static std::unique_ptr<InterfaceUtilitaires> Utilitaires();
};
