#include "RespostasPersonagem.h"

#include "AcoesPersonagem.h"
#include "FrmCamPer.h"
#include "Mensagem.h"
#include "Respostas.h"

#include <stdexcept>

namespace PersonagemUi {

void PerguntaConvite(TMensagem &dialogo, int numero, const QString &texto, qint64 idConvite, const QString &idCmp)
{
    dialogo.Tag = int(idConvite);
    dialogo.TagString = idCmp;
    dialogo.Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), numero);
}

void RegistrarRespostas(TRespostas &tabela, std::function<TServicosMontagem()> servicos)
{
    const QString dono = QString::fromLatin1(DonoRespostas);
    tabela.Remover(dono);
    for (const int pergunta : {135, 138})
        tabela.Registrar(pergunta, 1, dono, [servicos](const TContextoResposta &r) {
            // The ids are the ones this question was asked with, not whatever the
            // dialog holds now; the server checks the invitation again.
            const QString erro = Montagem::Junta(servicos(), r.pergunta, r.tag, r.tagString);
            if (!erro.isEmpty())
                throw std::runtime_error(erro.toStdString());
        });
    RegistrarLimparAtivos(tabela);
}

TLimparAtivos LimparAtivosPadrao()
{
    TLimparAtivos p;
    p.servidor = &AcoesPersonagem::LimparAtivos;
    p.local = [](const QString &id) { AcoesPersonagem::LimpaBeneficiosLocais(id, true); };
    p.remontar = [] {
        if (FrmCamPer)
            FrmCamPer->Remontar();
    };
    return p;
}

void RegistrarLimparAtivos(TRespostas &tabela, TLimparAtivos passos)
{
    const QString dono = QString::fromLatin1(DonoRespostas);
    tabela.Registrar(90, 1, dono, [passos](const TContextoResposta &r) {
        // A refusal is thrown: the dialog shows it and the window stays as it is.
        const QString id = AcoesPersonagem::Id(QString::number(r.tag));
        passos.servidor(id);
        passos.local(id);
        passos.remontar();
    });
    tabela.Registrar(90, 3, dono, [](const TContextoResposta &) {});
}

}
