#pragma once
#include <functional>
#include <map>

// Listeners of a change, several screen objects at once (a page and an overlay showing the same
// state); each keeps its id to leave.
class Abonnes
{
public:
    int Ajouter(std::function<void()> rappel)
    {
        rappels_[++dernier_] = std::move(rappel);
        return dernier_;
    }
    void Retirer(int id) { rappels_.erase(id); }
    void operator()() const
    {
        // A copy: a listener may leave while being told.
        const auto rappels = rappels_;
        for (const auto& [id, rappel] : rappels)
            if (rappel)
                rappel();
    }

private:
    std::map<int, std::function<void()>> rappels_;
    int dernier_ = 0;
};
