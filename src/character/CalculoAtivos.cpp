#include "CalculoAtivos.h"

#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "Sessao.h"
#include "Trace.h"

namespace CalculoAtivos {

namespace {

bool g_emCurso = false;

class TPassosGanchos : public IPassosFinais {
public:
    void Passo9(TExecucaoAtivos &run) override
    {
        if (GanchoPasso9())
            GanchoPasso9()(run);
    }
    void Passo10(TExecucaoAtivos &run) override
    {
        if (GanchoPasso10())
            GanchoPasso10()(run);
    }
};

}

TServicosAtivos ServicosPadrao()
{
    TServicosAtivos s;
    s.SelectRows = [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
    };
    s.ServerSave = [](const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                      const QString &valor) { return Uteis::ServerSave(banco, tabela, id, campos, valor); };
    return s;
}

FuncaoPasso &GanchoPasso9()
{
    static FuncaoPasso f;
    return f;
}

FuncaoPasso &GanchoPasso10()
{
    static FuncaoPasso f;
    return f;
}

IPassosFinais &PassosPadrao()
{
    static TPassosGanchos p;
    return p;
}

bool EmCurso()
{
    return g_emCurso;
}

void Calcular(const TServicosAtivos &s)
{
    if (g_emCurso)
        return;
    Uteis::Trace(QStringLiteral("TFrmCamPer.CalculoAtivos"));
    g_emCurso = true;
    TFicha ficha;
    TExecucaoAtivos run(s, ficha);
    IPassosFinais &passos = s.passos ? *s.passos : PassosPadrao();
    passos.Passo9(run);
    passos.Passo10(run);
    g_emCurso = false;
    Uteis::Trace(QStringLiteral("TFrmCamPer.CalculoAtivos"));
}

}
