/*
 * Builds one Client on the first client() call and keeps it, while a network-phase handler runs
 * its Service(); until that call the handler does nothing.
 */
#include "rooms/ClientRuntime.h"

#include "engine/World.h"
#include "rooms/TcpConnector.h"

namespace rooms {

ClientRuntime::ClientRuntime()
    : world_(engine::World::Current()),
      handler_(world_.AddPhaseHandler(engine::FramePhase::Network, [this] {
          if (client_) client_->Service();
      })) {}

ClientRuntime::~ClientRuntime() {
    // Unhooked first, so no later phase reaches a client that is gone.
    world_.RemovePhaseHandler(handler_);
    client_.reset();  // before the connector it uses
}

bool ClientRuntime::Use(Connector& connector, const Clock& clock) {
    // A built client holds references to its connector and clock.
    if (client_) return false;
    connector_ = &connector;
    clock_ = &clock;
    return true;
}

Client& ClientRuntime::client() {
    if (!client_) {
        if (!connector_) {
            ownConnector_ = std::make_unique<TcpConnector>();
            connector_ = ownConnector_.get();
            clock_ = &steady_;
        }
        client_ = std::make_unique<Client>(*connector_, *clock_);
    }
    return *client_;
}

}  // namespace rooms
