#include "EfeitoRastreador.h"

#include "Beneficios.h"
#include "GradeIniciativa.h"
#include "JogoMestre.h"
#include "Listas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

// The origins already active on that combatant, from its own rows.
QString AtivosDoCombatente(TServicoAcoes &servico, const QString &dono)
{
    QString lista;
    if (dono.isEmpty())
        return lista;
    const std::optional<qint64> cmp = Uteis::IdValido(Sessao().vID_CMP);
    try {
        for (const TLinhaAtivo &l : servico.Repositorio().DoDono(dono, cmp ? *cmp : 0, true))
            if (!l.org.isEmpty())
                lista = Uteis::ListInsertSorted(l.org, lista);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmINI.SeparaEnvia - efeitos de ") + dono + QStringLiteral(": ") +
                           QString::fromUtf8(e.what()));
    }
    return lista;
}

}

namespace EfeitoRastreador {

int Linha(const TGradeIniciativa &grade, int combatente)
{
    if (combatente <= 0)
        return 0;
    const QString chave = QString::number(combatente);
    for (int l = 1; l < grade.RowCount(); ++l)
        if (grade.Cell(ColunaGrade::IniRow, l).trimmed() == chave)
            return l;
    return 0;
}

namespace {

// The service is shared with the sheet and the actions form: whatever they had selected is
// theirs again afterwards.
struct TGuarda {
    TServicoAcoes &svc;
    TGradeIniciativa &grade;
    int alvo = grade.Alvo();
    TAcaoSelecionada selecionada = svc.selecionada;
    qint64 idDono = svc.idDono;
    bool sucesso = svc.sucessoTeste;
    QString chamador = Sessao().CallingFormName;
    QString origem = Sessao().OrgPDJ;
    IGradeIniciativa *gradeAntes = EstadoBeneficios().grade;
    QString ativos = Sessao().vAllAtivos;
    ~TGuarda()
    {
        Sessao().vAllAtivos = std::move(ativos);
        svc.selecionada = std::move(selecionada);
        svc.idDono = idDono;
        svc.sucessoTeste = sucesso;
        Sessao().CallingFormName = std::move(chamador);
        Sessao().OrgPDJ = std::move(origem);
        EstadoBeneficios().grade = gradeAntes;
        grade.SetAlvo(alvo);
    }
};

// The service set up in the tracker's context for row `linha`: its owner key, its rows,
// its benefits and its page are that combatant's.
void NoRastreador(TServicoAcoes &servico, TGradeIniciativa &grade, int linha)
{
    // The service asks the open character's list whether the effect is already on: here
    // that is the combatant's own, or a second creature hit by the same action got nothing.
    Sessao().vAllAtivos = AtivosDoCombatente(servico, grade.ChaveDono(linha));
    EstadoBeneficios().grade = &grade;
    grade.SetAlvo(linha);
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    // Left as a sheet set it, the benefits and the refresh would go to that sheet.
    Sessao().OrgPDJ.clear();
    servico.idDono = linha;
    servico.selecionada.modoDono = QStringLiteral("M");
    servico.selecionada.chaveDono = grade.ChaveDono(linha);
}

}

bool Aplica(TServicoAcoes &servico, TGradeIniciativa &grade, const TEfeitoPendente &e)
{
    const int linha = Linha(grade, e.combatente);
    if (linha < 1) {
        Uteis::AppendError(QStringLiteral("TFrmINI.SeparaEnvia - nenhum combatente %1: efeito de ").arg(e.combatente) +
                           e.nomeAcao + QStringLiteral(" não aplicado"));
        return false;
    }
    TSessao &s = Sessao();
    TGuarda guarda{servico, grade};
    NoRastreador(servico, grade, linha);
    servico.selecionada.ID = e.idAcao;
    servico.selecionada.ACAO = e.nomeAcao;
    servico.selecionada.ORG = e.origem;
    servico.duracaoProxima = e.duracao;
    // Without a save the effect applies as it stands; after one the failure text does.
    servico.sucessoTeste = e.salvo;
    s.vBENEFICIOS = e.beneficio;
    s.vFRACASSO = e.fracasso;
    servico.SeparaEnvia();
    return true;
}

bool Condicao(TServicoAcoes &servico, TGradeIniciativa &grade, int linha, const QString &ad, const QString &idAcao)
{
    if (linha < 1 || linha > grade.Combatentes()) {
        Uteis::AppendError(QStringLiteral("TFrmINI.SetaAcao - nenhuma linha %1: condição ").arg(linha) + idAcao +
                           QStringLiteral(" não aplicada"));
        return false;
    }
    TGuarda guarda{servico, grade};
    NoRastreador(servico, grade, linha);
    servico.SetaAcao(ad, idAcao, QString());
    return true;
}

}
