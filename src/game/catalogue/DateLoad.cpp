#include "game/catalogue/DateLoad.hpp"

#include "game/catalogue/CatalogueTexts.hpp"
#include "game/shell/DateManager.hpp"

namespace whisk {
namespace {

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
