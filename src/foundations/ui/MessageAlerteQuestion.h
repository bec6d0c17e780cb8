#pragma once
#include <memory>
#include <string>

class QObject;

// Yes/no question on the panel "CanvasMessageAlerteQuestion". The owner polls OuiNon() once
// per frame: 0 pending, 1 yes, −1 no. The panel's buttons answer the question shown last only.
class MessageAlerteQuestion
{
public:
    MessageAlerteQuestion();
    // Shows the question at once on that parent.
    MessageAlerteQuestion(QObject* parent, const std::string& titre, const std::string& texte);
    MessageAlerteQuestion(const MessageAlerteQuestion&) = delete;
    MessageAlerteQuestion& operator=(const MessageAlerteQuestion&) = delete;

    void ActiveMessageAlerteQuestion(const std::string& titre, const std::string& texte);
    // Pending again and shown again with the same texts.
    void Active();
    int OuiNon() const { return *ouiNon_; }

private:
    void Montrer();

    QObject* parent_ = nullptr;
    std::string titre_, texte_;
    std::shared_ptr<int> ouiNon_ = std::make_shared<int>(0);
};
