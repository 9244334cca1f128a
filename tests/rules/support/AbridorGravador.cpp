#include "AbridorGravador.h"

namespace test {

AbridorGravador::AbridorGravador() : m_anterior(Descricoes::Abridor())
{
    Descricoes::DefinirAbridor(this);
}

AbridorGravador::~AbridorGravador()
{
    Descricoes::DefinirAbridor(m_anterior);
}

void AbridorGravador::Ler(QObject *chamador, const QString &id, const QString &nome, int tipo, bool soLeitura)
{
    aberturas << Abertura{Leitura, chamador, id, nome, tipo, soLeitura, {}};
}

void AbridorGravador::Navegar(QObject *chamador)
{
    aberturas << Abertura{Navegacao, chamador, {}, {}, 0, false, {}};
}

void AbridorGravador::Escolher(QObject *chamador, const Descricoes::TPedidoEscolha &pedido)
{
    aberturas << Abertura{Escolha, chamador, {}, {}, 0, false, pedido};
}

}
