/*
 * Serves the catalogue's texts in the current language and checks, while compiling, that constants
 * DateManager keeps for itself agree with the tables. Each accessor pairs its own text table with
 * the caller's row number and hands both to one helper, which adds DateManager::Word. The language
 * is read on every call, so a change of language shows at the next lookup, not in text fetched
 * earlier.
 */
#include "game/catalogue/DateLoad.hpp"

#include "game/catalogue/CatalogueTexts.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

// The game state sizes and starts itself from these tables without reading them.
static_assert(DateManager::Recipe_Book_Max == DateLoad::Recipe_Book_All.size());
static_assert(DateManager::Syoki_Neko_Tai == DateLoad::Neko_Tai_Max);
// Dish 0 needs 50 portions to leave star level 1, so changing that entry alone stops the build.
static_assert(DateManager::Syoki_Ryouri_LevelUp == DateLoad::Ryouri_LevelUP[0][0]);
// The row length is the number of dishes, 52; the other star levels share the row type and so the
// length.
static_assert(DateManager::Kaihatu_Max == DateLoad::Ryouri_LevelUP[0].size());

namespace {

// Passes the row number on unchecked, so the answer for a bad row comes from catalogue_text.
const std::string& text(CatalogueTable table, int nam) {
    return catalogue_text(table, nam, DateManager::Word);
}

}  // namespace

const std::string& DateLoad::Cat_Name(int nam) {
    return text(CatalogueTable::Cat_Name, nam);
}
const std::string& DateLoad::Cat_Seikaku(int nam) {
    return text(CatalogueTable::Cat_Seikaku, nam);
}
const std::string& DateLoad::Cat_Gohan(int nam) {
    return text(CatalogueTable::Cat_Gohan, nam);
}
const std::string& DateLoad::Kigu_Name(int nam) {
    return text(CatalogueTable::Kigu_Name, nam);
}
const std::string& DateLoad::Kigu_Setumei(int nam) {
    return text(CatalogueTable::Kigu_Setumei, nam);
}
const std::string& DateLoad::Interior_deskSet(int nam) {
    return text(CatalogueTable::Interior_deskSet, nam);
}
const std::string& DateLoad::Interior_deskSet_Setumei(int nam) {
    return text(CatalogueTable::Interior_deskSet_Setumei, nam);
}
const std::string& DateLoad::Ryouri_Name(int nam) {
    return text(CatalogueTable::Ryouri_Name, nam);
}
const std::string& DateLoad::Zairyou_Name(int nam) {
    return text(CatalogueTable::Zairyou_Name, nam);
}
const std::string& DateLoad::Zairyou_Setumei_Name(int nam) {
    return text(CatalogueTable::Zairyou_Setumei_Name, nam);
}
const std::string& DateLoad::Recipe_Book_Name(int nam) {
    return text(CatalogueTable::Recipe_Book_Name, nam);
}
const std::string& DateLoad::Recipe_Setumei(int nam) {
    return text(CatalogueTable::Recipe_Setumei, nam);
}
const std::string& DateLoad::Recipe_Book_Image_Name(int nam) {
    return text(CatalogueTable::Recipe_Book_Image_Name, nam);
}
const std::string& DateLoad::Recipe_Hinto(int nam) {
    return text(CatalogueTable::Recipe_Hinto, nam);
}

}  // namespace whisk
