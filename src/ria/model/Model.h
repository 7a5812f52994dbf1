#pragma once
#include <string>

#include "ria/model/BaseModel.h"
#include "ria/utils/OperationTable.h"
#include "ria/utils/Singleton.h"

namespace ria {

// What a feature model derives from, naming itself:
//
//   class ArenaModel : public ria::Model<ArenaModel> {
//    public:
//     static const ria::RequestTable<ArenaModel>& requests();
//     void getRankList(const platform::Json& params);
//   };
//
// ArenaModel::getInstance() is the one instance from the Singleton cache;
// addDataHandler("getRankList", params, this, cb) runs getRankList(params)
// unless that request is in flight. A name missing from the table runs
// nothing; its registration still waits for a notify of that name.
template <class T>
class Model : public BaseModel {
 public:
  static T& getInstance() { return Singleton::getInstance<T>(); }

  // The default table, hidden by the derived class's own.
  static const RequestTable<T>& requests() {
    static const RequestTable<T> none;
    return none;
  }

 protected:
  using Self = T;

  bool callRequest(const std::string& name, const platform::Json& params) override {
    const auto* call = T::requests().find(name);
    if (!call) return false;
    (*call)(static_cast<T&>(*this), params);
    return true;
  }
};

}  // namespace ria
