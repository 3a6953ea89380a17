#pragma once

#include <memory>

namespace pawtel {

class FactoryInfo;
class OfficeCtrl;
class PathComponent;
class SellerItemView;

// Holds the factory's seller; a factory without an open floor has none.
class SellerCtrl {
  public:
    SellerCtrl();
    ~SellerCtrl();
    void CreateSeller();
    void SetSellerData(PathComponent* path, OfficeCtrl* office);
    void m_Update();
    void RefershSellerEndPos();
    void CollectCoin();
    void ClearSeller();

    FactoryInfo* factoryInfo = nullptr;
    std::unique_ptr<SellerItemView> itemView;
};

}  // namespace pawtel
