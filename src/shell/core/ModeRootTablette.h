#pragma once

// Whether the tablet runs in root mode, asked of the utilities plug-in's root-mode object;
// false on any failure (no plug-in: every root-only page stays off).
class ModeRootTablette
{
public:
    static constexpr const char* Classe = "com.lumetra.utilitairesandroid.RootMode";
    static bool ModeRoot();
};
