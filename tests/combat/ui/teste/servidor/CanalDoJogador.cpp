#include "CanalDoJogador.h"

#include "CanalJogador.h"
#include "ICallbackSink.h"
#include "Sessao.h"

struct TCanalDoJogador {
    std::unique_ptr<Canal::TEntrega> entrega;
    std::unique_ptr<TCanalJogador> canal;
};

std::shared_ptr<TCanalDoJogador> CriaCanalDoJogador(const QString &idCmp, const QString &idPer,
                                                    std::function<void(const QString &, const QString &, int, int)> teste)
{
    auto c = std::make_shared<TCanalDoJogador>();
    c->entrega = std::make_unique<Canal::TEntrega>();
    TVizinhosCanalJogador v;
    Canal::TEntrega *entrega = c->entrega.get();
    v.Buscar = [entrega, idCmp, idPer] { return entrega->Buscar(*Canal::Sink(), QStringLiteral("PDJ"), idCmp, idPer); };
    // As the sheet wires it: no form opened lets the request go.
    v.Teste = [teste](const TPedidoJogador &p) { teste(p.nome, p.descricao, p.bonus, p.valor); };
    c->canal = std::make_unique<TCanalJogador>(std::move(v));
    return c;
}

void Retorno(TCanalDoJogador &c) { c.canal->Retorno(); }
