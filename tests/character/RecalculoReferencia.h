#pragma once
// The base values and the recalculation of a loaded reference character, with the
// server's rows answered by the test and every write accepted.
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "EdicoesNiveis.h"
#include "EstadoPersonagem.h"
#include "Stores.h"

#include <functional>

using ServidorReferencia = std::function<QString(const QString &tabela, const QString &condicao)>;

// The levels form's boxes as the sheet fills them, then the base values.
inline void CalculaBaseReferencia(const ServidorReferencia &servidor, TEdicoesNiveis &edicoes, IFormAcoes *acoes,
                                  IImagensFicha *imagens)
{
    const QString iniciais = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Iniciais");
    const QString permanentes = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Permantes");
    for (int i = 0; i < 6; ++i) {
        edicoes.iniciais[i] = iniciais.section('|', i, i);
        edicoes.permanentes[i] = permanentes.section('|', i, i);
    }
    TServicosCalculo s;
    s.SelectRows = [servidor](const QString &, const QString &tabela, const QString &, const QString &condicao) {
        return servidor(tabela, condicao);
    };
    s.ServerSave = [](const QString &, const QString &, const QString &, const QString &, const QString &) {
        return 1;
    };
    s.niveis = &edicoes;
    s.acoes = acoes;
    s.imagens = imagens;
    CalculoBase::Calcular(s);
}

// Steps 1 to 10 with the sheet marked changed, as after an edit.
inline void RecalculaReferencia(const ServidorReferencia &servidor, TEdicoesNiveis &edicoes)
{
    TServicosAtivos s;
    s.SelectRows = [servidor](const QString &, const QString &tabela, const QString &, const QString &condicao) {
        return servidor(tabela, condicao);
    };
    s.ServerSave = [](const QString &, const QString &, const QString &, const QString &, const QString &) {
        return 1;
    };
    s.niveis = &edicoes;
    EstadoPersonagem().fichaAlterada = true;
    CalculoAtivos::Calcular(s);
}
