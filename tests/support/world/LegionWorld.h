#pragma once
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

// The legion as the local world plays it: the scenario's files
// ("legion.<do>.json") give the start (the player's legion and duty, the
// legions, members, applicants, technologies and the shop), and this keeps
// what the player did to them, so that founding, joining, duties, emblems,
// donations and exchanges show in the next answers. It refuses (status 0)
// what the player's duty may not do, as a server would; it holds no other
// rule.
class LegionWorld {
 public:
  using Params = std::map<std::string, std::string>;
  using Reader = bool (*)(const void* world, const std::string& relative, std::string& out);

  // Rewrites the answer (already read from the scenario) of a "legion.php"
  // request.
  void apply(const std::string& doValue, const Params& params, std::string& body, const void* world, Reader read);

 private:
  using Json = nlohmann::ordered_json;
  void start(const void* world, Reader read);
  int duty() const;
  Json legionsAnswer(const Params& params) const;
  Json& mine();
  static Json refused(const std::string& message);
  static Json ok(Json data = Json::object());

  std::mutex mutex_;
  bool started_ = false;
  Json myInfo_ = Json::object();
  Json myLegion_;  // null while the player is in no legion
  Json legions_ = Json::array();
  Json members_ = Json::array();
  Json applicants_ = Json::array();
  Json techs_ = Json::object();
  int coinsLimit_ = 0;
  Json shop_ = Json::object();
  int shopCooldown_ = 0;
  std::map<std::string, int> glory_;
  std::string uid_ = "500123";
  std::string nick_ = "Rowan";
};

}  // namespace testsupport
