/*
 * Keeps the turn-order grid and the Iniciativas section of the combat document in step, in both
 * directions. Restaura goes from document to grid. The other way, EscreveLinhas puts the rows into
 * the document in memory, and only salva, run after it, sends that document to the server. Server
 * access, messages to players, the turn log and the target list are reached through
 * ServicosCombate(), while round, pending flag and turn log live in Sessao(). Grid row numbers
 * count from 1 and are also the key numbers, so a sort or a removal has to be followed by a
 * rewrite of the rows.
 */
#include "Combate.h"

#include "Alvos.h"
#include "Campanha.h"
#include "Comando.h"
#include "Consulta.h"
#include "LinhaINI.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <QRegularExpression>

namespace {

const QString kIni = QStringLiteral("Iniciativas");

QString le(const QString &chave, const QString &padrao = QString())
{
    return Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), kIni, chave, padrao);
}

void grava(const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), secao, chave, valor);
}

// Leaves CallingFormName set to FrmINI, so a caller that must keep the earlier name saves and
// restores it, as GravaLinhas does.
bool salva(QString *erro)
{
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    if (ServicosCombate().GravaINI())
        return true;
    // The reason for the failure, when there is one, follows the fixed sentence after a carriage
    // return. A null erro means the caller wants only the result.
    if (erro) {
        const QString motivo = Uteis::FalhaGravacao();
        *erro = QStringLiteral("O combate não foi gravado no servidor.")
                + (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo);
    }
    return false;
}

}

TEstadoCombate &EstadoCombate()
{
    static TEstadoCombate e;
    return e;
}

TServicosCombate &ServicosCombate()
{
    // The lambdas are matched to the members of TServicosCombate by position, so their order must
    // follow the struct's declaration.
    static TServicosCombate s{
        [] { return Uteis::LerINI(); },
        [] { return Uteis::GravaINI(); },
        [](const QString &tp, const QString &dest, const QString &grp, const QString &idDest, const QString &cmd) {
            Uteis::SendCallBack(tp, dest, grp, idDest, cmd);
        },
        [](const QString &per, const QString &texto) { Uteis::LogTurn(per, texto); },
        [](bool aviso) { Uteis::ListaAlvos(aviso); },
        [] { return vAlvos().isEmpty(); },
        [](IniStore &doc) { return Uteis::LerINI(doc); },
    };
    return s;
}

namespace Combate {

void RegistraEstado()
{
    // Without this flag a second call would register the reset again and it would run twice for
    // one closed campaign.
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    Uteis::RegistraLimpaCamp([] {
        EstadoCombate().contador = 1;
        // The pointer is null while no tracker is open, and then only the counter and the session
        // values are reset.
        if (EstadoCombate().grade)
            EstadoCombate().grade->Limpa();
        Sessao().vRodada = 0;
        Sessao().vIniPendente = false;
        Sessao().vLogTurno.clear();
    });
}

QString RotuloAnonimo(int contador)
{
    return QStringLiteral("PDM_") + Uteis::PadZeros(QString::number(contador), 2);
}

// Each row is written under the key of its present position, so after a reorder the same key may
// hold another combatant.
void EscreveLinhas(const TGradeIniciativa &grade)
{
    const int n = grade.Combatentes();
    grava(kIni, QStringLiteral("Personagens"), QString::number(n));
    grava(kIni, QStringLiteral("Turno"), QString::number(Sessao().vRodada));
    for (int i = 1; i <= n; ++i)
        grava(kIni, LinhaINI::Chave(i), LinhaINI::Codifica(grade.Linha(i)));
    // Rows past n would come back if a later count grew over them.
    const QStringList chaves = Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("R"), kIni, QString())
                                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The key list was taken before the first deletion, so deleting does not disturb the loop.
    // With n = 3, INI_04 parses to 4 and is deleted, INI_03 stays, and a key whose tail is not a
    // number is left alone.
    for (const QString &k : chaves) {
        if (!k.startsWith(QLatin1String("INI_"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int i = k.mid(4).toInt(&ok);
        if (ok && i > n)
            Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("D"), kIni, k);
    }
}

void OrdenaGrid(TGradeIniciativa &grade)
{
    if (grade.Combatentes() < 1)
        return;
    // The sort comes before the write because a row's position becomes its key, and the target
    // list is rebuilt once both are settled.
    grade.Ordena(Campanha().vBlocos);
    EscreveLinhas(grade);
    ServicosCombate().ListaAlvos(false);
}

bool AtualizaResumos(TGradeIniciativa &grade)
{
    namespace C = ColunaGrade;
    const TServicosCombate &sv = ServicosCombate();
    if (!sv.LerDocumento || grade.Combatentes() < 1)
        return false;
    bool temJogador = false;
    // Looks for a player's row first, so that a combat without one costs no read from the server.
    for (int r = 1; r <= grade.Combatentes() && !temJogador; ++r)
        temJogador = grade.Cell(C::TP, r) == QLatin1String("PDJ");
    IniStore doc;
    if (!temJogador || !sv.LerDocumento(doc))
        return false;
    for (int r = 1; r <= grade.Combatentes(); ++r) {
        if (grade.Cell(C::TP, r) != QLatin1String("PDJ"))
            continue;
        const auto id = Uteis::IdValido(grade.Cell(C::ID, r));
        if (!id)
            continue;
        const QString s = Uteis::MemIniOp(doc, QStringLiteral("L"), QStringLiteral("PDJ"),
                                          QStringLiteral("PDJ_") + QString::number(*id));
        // A sheet not computed in this campaign yet leaves the row as it was.
        if (s.trimmed().isEmpty())
            continue;
        // An empty or absent tag leaves the cell as it was instead of blanking it.
        const auto campo = [&](int coluna, const char *tag) {
            const QString v = Uteis::GetTag(s, QLatin1String(tag));
            if (!v.isEmpty())
                grade.SetCell(coluna, r, v);
        };
        campo(C::CA, "CA");
        // Relies on the six score columns being consecutive and in the order of these tags: FOR
        // takes C::FOR and CAR takes C::FOR + 5.
        int c = C::FOR;
        for (const char *t : {"FOR", "DES", "CON", "INT", "SAB", "CAR"})
            campo(c++, t);
        campo(C::Fort, "FRT");
        campo(C::Ref, "REF");
        campo(C::Von, "VON");
        campo(C::BBA, "BBA");
        campo(C::PRC, "PRC");
        campo(C::RM, "RM");
        QString atq = Uteis::GetTag(s, QStringLiteral("ATQ"));
        static const QRegularExpression dobrado(QStringLiteral("\\)\\;\\)\\;"));
        // Joins a doubled terminator in the attack text: "););" becomes ");".
        atq.replace(dobrado, QStringLiteral(");"));
        if (!atq.isEmpty())
            grade.SetCell(C::ARM, r, atq);
    }
    return true;
}

TRestauro Restaura(TGradeIniciativa &grade)
{
    Uteis::Trace(QStringLiteral("TFrmINI.Restaura"));
    TServicosCombate &sv = ServicosCombate();
    TSessao &s = Sessao();
    TRestauro r;
    grade.Limpa();
    sv.LerINI();
    grava(QStringLiteral("Geral"), QStringLiteral("Seguranca"), QStringLiteral("Marcador de Segurança"));

    const int n = TGradeIniciativa::Inteiro(le(QStringLiteral("Personagens")), 0);
    if (n > 0) {
        r.emCurso = true;
        // Cleared here and raised again below by any row not yet rolled. With no combatants in the
        // document, the round and this flag keep the session's values.
        s.vIniPendente = false;
        // Rows saved before the first start carry round 0: a running combat is in round 1
        // at least, or the first turn would be told to the players as round 0.
        s.vRodada = std::max(1, TGradeIniciativa::Inteiro(le(QStringLiteral("Turno")), 1));
    }
    int contador = 0;
    // Starts as False in the document and is turned to True after the loop if the pending flag is
    // set.
    grava(kIni, QStringLiteral("vRodIni"), QStringLiteral("False"));
    for (int i = 1; i <= n; ++i) {
        const QString v = le(LinhaINI::Chave(i));
        // A blank entry is skipped, so grid rows can be fewer than Personagens says; r.linhas
        // counts the rows really added.
        if (v.trimmed().isEmpty())
            continue;
        const int linha = grade.Acrescenta(LinhaINI::Decodifica(v));
        ++r.linhas;
        // Keeps the highest label number seen, so a new anonymous label repeats none of them: with
        // labels 3 and 7 the next one is 8, and with no rows it is 1.
        contador = std::max(contador, TGradeIniciativa::NumeroRotulo(grade.Cell(ColunaGrade::Desconhecido, linha), 1));
        if (grade.NaoRolada(linha))
            s.vIniPendente = true;
        if (grade.Cell(ColunaGrade::TP, linha) == QLatin1String("PDM"))
            sv.Envia(QStringLiteral("E"), QStringLiteral("PDJ"), s.vID_CMP, grade.Cell(ColunaGrade::ID, linha),
                     Canal::TComando({QStringLiteral("RED")}).Texto());
    }
    if (s.vIniPendente)
        grava(kIni, QStringLiteral("vRodIni"), QStringLiteral("True"));
    EstadoCombate().contador = contador + 1;
    // Runs after the rows are in place, since it only updates rows that exist, and its result does
    // not affect the restore.
    AtualizaResumos(grade);
    if (sv.SemAlvos())
        sv.ListaAlvos(true);
    return r;
}

bool GravaCombate(TGradeIniciativa &grade, QString *erro)
{
    Uteis::Trace(QStringLiteral("TFrmINI.GravaCombate"));
    TServicosCombate &sv = ServicosCombate();
    TSessao &s = Sessao();
    if (grade.Combatentes() < 1)
        sv.Envia(QStringLiteral("L"), QStringLiteral("GRP"), s.vID_CMP, QString(),
                 Canal::TComando({QStringLiteral("ALL"), QStringLiteral("NEW")}).Texto());
    EscreveLinhas(grade);
    grava(kIni, QStringLiteral("vRodIni"), s.vIniPendente ? QStringLiteral("True") : QStringLiteral("False"));
    if (!s.vLogTurno.isEmpty()) {
        QString per;
        // The row marked » gives the name and label under which the log is filed. With no marked
        // row, per stays empty and the log is still sent.
        for (int r = 1; r < grade.RowCount(); ++r)
            if (grade.Cell(ColunaGrade::Ind, r) == QStringLiteral("»")) {
                per = QStringLiteral("<MST>") + grade.Cell(ColunaGrade::Nome, r) + QStringLiteral("</MST><PDJ>")
                      + grade.Cell(ColunaGrade::Desconhecido, r) + QStringLiteral("</PDJ>");
                break;
            }
        sv.LogTurno(per, s.vLogTurno);
        // Emptied once handed over, so that a later save does not log the same text again.
        s.vLogTurno.clear();
    }
    return salva(erro);
}

bool GravaLinhas(TGradeIniciativa &grade, QString *erro)
{
    if (!ServicosCombate().GravaINI)
        return false;
    EscreveLinhas(grade);
    // The save's own check reads the caller's name; whoever was named goes on being.
    const QString chamador = Sessao().CallingFormName;
    const bool ok = salva(erro);
    Sessao().CallingFormName = chamador;
    return ok;
}

bool RemoveCombatente(TGradeIniciativa &grade, int linha, QString *erro)
{
    Uteis::Trace(QStringLiteral("TFrmINI.RemoverCriatura"));
    if (linha < 1 || linha > grade.Combatentes())
        return false;
    // The rows and the counter are copied before the removal because a refused save has to bring
    // both back.
    const QVector<QStringList> antes = grade.Linhas();
    const int contadorAntes = EstadoCombate().contador;
    const QString nome = grade.Cell(ColunaGrade::Nome, linha);
    grade.Remove(linha);
    // The counter steps back only when the removed name carried the last number given out: with
    // contador at 6, removing number 5 makes it 5, while removing number 3 leaves it at 6. The
    // number is looked for in the last four characters of the name, and the counter does not go
    // below 1.
    const int c = TGradeIniciativa::NumeroRotulo(nome.right(4), -1);
    int &contador = EstadoCombate().contador;
    if (c >= 0 && contador == c + 1)
        contador = std::max(1, contador - 1);
    EscreveLinhas(grade);
    if (!salva(erro)) {
        grade.Repoe(antes);
        contador = contadorAntes;
        return false;
    }
    // The target list is rebuilt only after the save succeeded, so a failed removal does not touch
    // it.
    ServicosCombate().ListaAlvos(false);
    return true;
}

}
