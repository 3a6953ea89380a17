#pragma once

namespace pawtel {

// Holds back a repeated "not loaded" report: after AddDelayTime the next report waits until
// DELAY_TIME seconds of frame time have passed.
class WaitLogEvent {
  public:
    static constexpr float DELAY_TIME = 5.0f;

    explicit WaitLogEvent(int requestType) : m_requestType(requestType) {}

    void Update(float deltaSeconds);
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void RemoveTime() { waitTime = 0.0f; }
    bool IsReadyLogEvent() const { return waitTime <= 0.0f; }

    float waitTime = 0.0f;
    int m_requestType;
};

}  // namespace pawtel
