#pragma once
#include <string>

#include "ria/controller/BaseController.h"
#include "ria/utils/OperationTable.h"

namespace ria {

// What a feature controller derives from, naming itself:
//
//   class ShopController : public ria::Controller<ShopController> {
//    public:
//     static const ria::ActionTable<ShopController>& actions();
//     void closeAction();
//     void buyCardAction(int goodsId, int count);
//   };
//
// ShopController::getInstance() is the one instance; a view's
// callMethod("buyCard", 3, 1) reaches buyCardAction(3, 1). A controller
// without actions() has no actions: everything goes to defaultAction. A
// controller class derives directly from Controller<itself>.
template <class T>
class Controller : public BaseController {
 public:
  static T& getInstance() { return BaseController::getInstance<T>(); }

  // The default table, hidden by the derived class's own.
  static const ActionTable<T>& actions() {
    static const ActionTable<T> none;
    return none;
  }

  bool invokeAction(const std::string& operation, const Args& args) override {
    const auto* call = T::actions().find(operation);
    if (!call) return false;
    (*call)(static_cast<T&>(*this), args);
    return true;
  }

 protected:
  using Self = T;
  Controller() : BaseController(typeid(T)) {}
};

}  // namespace ria
