#pragma once
// Posting name-and-value fields to a web form, the reply unread. The base class
// records each post (the test-safe default); a real poster overrides Post.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: name=value pairs joined by "&"; letters,
// digits and "*-._" as they are, space as "+", every other byte as %XX.
std::string FormUrlEncode(const FormFields& fields);

struct WebFormPost {
  std::string url;
  FormFields fields;
  std::string content_type;
  std::string body;
};

class WebForm {
 public:
  static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

  virtual ~WebForm() = default;
  // Sends the fields in their order with POST; a failure is not reported.
  virtual void Post(std::string_view url, const FormFields& fields);

  const std::vector<WebFormPost>& Posts() const { return posts_; }

 private:
  std::vector<WebFormPost> posts_;
};

}  // namespace engine
