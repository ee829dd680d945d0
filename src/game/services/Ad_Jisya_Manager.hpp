#pragma once
// The banner for the maker's other games. From the second visit of the game scene on, it fetches
// the maker's list of games from the configured server (Settings::BannerAddress; none: nothing is
// fetched), picks one row at random, fetches that row's picture and shows it along the bottom of
// the screen. A tap opens the row's link in the browser, the close mark hides the banner. Showing
// and tapping are written down as usage events; every failure leaves the banner hidden and goes
// to the log, never to the player.
//
// The list is plain text, one game a line, fields split at ",": the second field is the link.
// The picture of line n (from 0) is "/41/banner_<n>.png" beside the list "/41/url_text.csv".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/http.hpp"
#include "engine/ui/graphic.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

// A line of the list that can be shown: its number in the list (which names its picture) and
// its link.
struct Ad_Jisya_Row {
    int index = 0;
    std::string link;
    friend bool operator==(const Ad_Jisya_Row&, const Ad_Jisya_Row&) = default;
};

// The rows of a list worth showing. "\r" is dropped, so a list written with CRLF reads as one
// with LF; blank lines, lines without a second field and lines whose link the browser would not
// be given (engine::is_safe_link) are left out, each keeping the number of its line.
std::vector<Ad_Jisya_Row> Ad_Jisya_Rows(std::string_view list);
// The list's address under the base address, with the local time as "t=yyyyMMddHHmmss" so that
// no cache answers for the server.
std::string Ad_Jisya_List_URL(std::string_view base, int64_t now_ticks);
std::string Ad_Jisya_Picture_URL(std::string_view base, int index);

class Ad_Jisya_Manager : public engine::Component {
  public:
    static constexpr std::string_view kChkKey = "Ad_Jisya_Chk";  // 1 once the scene was visited
    static constexpr int Row_Max = 100;  // a list of more rows shows no banner
    static constexpr size_t List_Bytes_Max = 64 * 1024;
    static constexpr size_t Picture_Bytes_Max = 2 * 1024 * 1024;
    static constexpr int Picture_Side_Max = 2048;

    engine::ObjectRef _canvas;    // the whole banner layer
    engine::ObjectRef _ad_jisya;  // the banner panel inside it
    engine::Ref<engine::ui::RawImage> _ad_RawImage;
    engine::Vec2 _picture_box;  // the most room the picture may take, in canvas pixels
    std::string _ad_url;        // the chosen row's link
    int _ad_nam = -1;           // the chosen row's number

    Ad_Jisya_Manager();
    // The banner tapped: its link to the browser.
    void Bnt_DL();
    // The close mark.
    void Btn_Exit();

  protected:
    void start() override;

  private:
    void ad_set();
    void list_in(engine::HttpResult result);
    void picture_in(engine::HttpResult result);
    void fail(std::string_view what, const std::string& why);
};

// Builds the banner, hidden, as the top-level canvas "Ad_Jisya_Manager" along the bottom of the
// screen: the layer "Ad_Jisya_Canvas", the panel "Ad_Jisya" (a tap there is Bnt_DL) with the
// picture "Ad_RawImage" and the button "Ad_Jisya_DL", and the close mark "Ad_Jisya_Exit".
void AdJisya_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
