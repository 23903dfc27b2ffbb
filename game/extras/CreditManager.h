// The credits roll ("Credit"): page after page of what this game is made of, each under
// its heading, over a spring picture that gives way to the night road home, with music.
// From the main menu a touch or a key leaves at once; after the last dialogue of the story
// (`GameManager::isCredit`) the roll cannot be skipped and leads on to "Story6-1".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CreditManager : public eng::Component {
public:
    /// A parameterless notification: every handler runs, in the order they were added.
    class TextRenewal {
    public:
        void add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
        void raise() const;
        size_t size() const { return handlers_.size(); }

    private:
        std::vector<std::function<void()>> handlers_;
    };

    /// The seven headings and the sixteen page texts (filled by CreditInput).
    std::vector<std::string> department;
    std::vector<std::string> managers;
    eng::Ref<eng::Text> department_text;
    eng::Ref<eng::Text> manager_text;
    /// The spring picture; also the black cover of the closing fade.
    eng::Ref<eng::Image> spring_background;
    /// Hidden when the background changes, so the night road shows through.
    eng::Ref<eng::Image> black;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef road, dance;
    /// The page on display, from 0.
    int nowCount = 0;
    TextRenewal onTextRenewal;

    static constexpr int kPages = 16;
    /// From this page on the page text is set smaller (the sound pages).
    static constexpr int kSmallTextPage = 6;
    static constexpr int kSmallFontSize = 35;
    /// Page 7 starts the background change; from page 8 on the texts are white.
    static constexpr int kBackgroundChangePage = 7;
    static constexpr int kWhiteTextPage = 8;

    void CreditInput();
    void UpdateDepartmentText();
    void UpdateManagerText();
    /// The heading shown over page `page`.
    static int departmentOf(int page);
    eng::Sequence CreditStart();
    eng::Sequence BackgroundChange();

    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    /// Gives both texts `c` (they always share one colour during the fades).
    void setTextColour(eng::Color c);
    /// Lowers the music by `alpha` (a fade step) unless that would go below 0.
    void lowerVolume(float alpha);
};

}  // namespace game
