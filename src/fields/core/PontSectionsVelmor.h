#pragma once
#include <string>
#include <vector>

// The shared body of the own-brand bridges: each operation is one static call of the plug-in
// class; an error is logged as <prefix><operation>: <error>.
class PontSectionsVelmor
{
public:
    PontSectionsVelmor(std::string classe, std::string prefixe);

    bool Init(const std::string& go, const std::string& cb);
    void Envoi(const std::vector<int>& etats);
    void ModeAuto();
    void ModeManuel();
    void Deconnexion();

    const std::string& Classe() const { return classe_; }

private:
    template <class F> bool Appeler(const char* operation, F&& appel);

    std::string classe_;
    std::string prefixe_;
};
