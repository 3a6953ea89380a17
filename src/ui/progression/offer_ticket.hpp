#pragma once

#include <cstdint>

namespace pawtel {

// Makes an offer window pay at most once per opening, whichever way the payment comes: a second
// button, or an advertisement's reward arriving after another path already paid, or after the
// window was opened again for a new offer, claims nothing.
class OfferTicket {
  public:
    // A new offer: the ticket that may claim it.
    uint32_t Open() {
        paid_ = false;
        return ++current_;
    }
    // True once, for the ticket of the offer on show.
    bool Claim(uint32_t ticket) {
        if (ticket != current_ || paid_) {
            return false;
        }
        paid_ = true;
        return true;
    }
    uint32_t Current() const { return current_; }
    bool Paid() const { return paid_; }

  private:
    uint32_t current_ = 0;
    bool paid_ = false;
};

}  // namespace pawtel
