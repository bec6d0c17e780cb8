#pragma once
#include "ClipAudio.h"

#include <functional>
#include <optional>
#include <string>

// Plays packaged or file sound clips, amplified for the cab, through Qt Multimedia. A clip that
// cannot be found or played is skipped quietly: a missing sound never stops a button.
class LecteurSons
{
public:
    // A packaged clip by resource name ("Sons/Boutons/ShortPressDefault") or a .wav file path;
    // plays it amplified by GestionSon::MultiplicateurBoutons, overlapping what plays already.
    static void Jouer(const std::string& clip);
    // The clip as decoded, before amplification; none when it is missing or unreadable.
    static std::optional<ClipAudio> Charger(const std::string& clip);
    // Tests: receives every amplified clip instead of the audio output.
    static void DefinirSortie(std::function<void(const ClipAudio&)> sortie);
    static void Reinitialiser();
};
