#pragma once

// Server calls wait in a local event loop, where other timers still fire. The background
// checks of the sign-in form and the hub hold this while they talk to the server, and a
// check that finds it held tries again later: a failure in one of them rebuilds the data
// module, which must not happen under a call still waiting for its answer.
class TEmCurso {
public:
    TEmCurso() { ++Contagem(); }
    ~TEmCurso() { --Contagem(); }
    TEmCurso(const TEmCurso &) = delete;
    static bool Ocupado() { return Contagem() > 0; }
private:
    static int &Contagem()
    {
        static int n = 0;
        return n;
    }
};
