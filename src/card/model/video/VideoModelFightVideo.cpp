// The fight-record request of the replay model.
#include "card/model/video/VideoModel.h"

namespace card::video {

bool VideoModel::requestFightVideo(const std::string& url, int type) {
  // The record's address comes from an answer: playRecord alone decides
  // which hosts it may be fetched from.
  return playRecord(url, type);
}

}  // namespace card::video
