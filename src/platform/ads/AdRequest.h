#pragma once

#include <map>
#include <string>
#include <vector>

namespace blz {

// What a load asks the network for: keywords that describe the app, and extras such as "npa" =
// "1" (serve only non-personalised ads). Built fresh for every load.
class AdRequest {
 public:
  AdRequest& addKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
  }
  AdRequest& addExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
  }
  const std::vector<std::string>& keywords() const { return keywords_; }
  const std::map<std::string, std::string>& extras() const { return extras_; }
  bool nonPersonalised() const {
    auto it = extras_.find("npa");
    return it != extras_.end() && it->second == "1";
  }

 private:
  std::vector<std::string> keywords_;
  std::map<std::string, std::string> extras_;
};

}  // namespace blz
