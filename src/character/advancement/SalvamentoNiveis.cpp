/*
 * Writes the advancement page back into the character sheet and collects a log of what a player
 * changed. Salvar settles the level, refuses to save over a differing simulated level, then sends
 * the status line, fills the in-memory sheet section by section and stores it last. Old values are
 * read just before they are overwritten, because the log compares the two. An exception in the
 * writing part restores the sheet from a copy taken beforehand. The text helpers build the status
 * line, the warning and the rank report from the grids alone.
 */
#include "SalvamentoNiveis.h"

#include "EstadoPersonagem.h"
#include "Numeros.h"
#include "RegistrosFicha.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <stdexcept>

namespace {

const QString kNiveis = QStringLiteral("Niveis");
const QString kPericias = QString::fromUtf8("Perícias");
const QString kTalentos = QStringLiteral("Talentos");

QString CelNiveis(const QStringList &l, int i)
{
    return i >= 0 && i < l.size() ? l[i] : QString();
}

// An empty optional keeps "not a number" apart from a real 0, so each caller picks its own
// fallback.
std::optional<int> InteiroNiveis(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool TemDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// The operation letter selects what MemIniOp does: "L" here reads, "G" in Grava writes.
QString Le(IniStore &f, const QString &secao, const QString &chave, const QString &padrao = QString())
{
    return Uteis::MemIniOp(f, QStringLiteral("L"), secao, chave, padrao);
}

void Grava(IniStore &f, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(f, QStringLiteral("G"), secao, chave, valor);
}

bool MarcadorDeClasse(const QStringList &linha, int nivel)
{
    // Each level owns two cells from column 4 on, the marker first: level 1 has it at 4, level 3
    // at 8.
    return CelNiveis(linha, 2 * nivel + 2) == QLatin1String("S");
}

}

namespace Salvamento {

QString LinhaStatus(bool morto, const QString &nep, const QString &raca, const Tabela &classes)
{
    QString l = (morto ? QStringLiteral("Morto: ") : QStringLiteral("NEP: ")) + nep + QStringLiteral(" - ") + raca;
    for (int k = 1; k < classes.size(); ++k) {
        const QStringList &c = classes[k];
        // Summary rows whose id is missing, unreadable or not positive are left out of the line.
        if (InteiroNiveis(CelNiveis(c, ColResumoClasse::ID)).value_or(0) > 0)
            l += QStringLiteral(" - ") + CelNiveis(c, ColResumoClasse::Nome) + QLatin1Char(' ') + CelNiveis(c, ColResumoClasse::NV);
    }
    return l;
}

QString TiposFaltando(const Tabela &talentos)
{
    QStringList nomes;
    for (int r = 1; r < talentos.size(); ++r) {
        const QStringList &l = talentos[r];
        const QString nome = CelNiveis(l, ColTalento::Texto);
        // A row with a type already set needs no choice, and domain rows are never reported.
        if (!CelNiveis(l, ColTalento::Tipo).isEmpty() || nome.contains(QString::fromUtf8("Domínio")))
            continue;
        // These texts mark a row as an open choice; any other row without a type is accepted as it
        // is.
        if (nome.contains(QStringLiteral("Escolher - ")) || CelNiveis(l, ColTalento::TextoClasse).contains(QStringLiteral("<LST>")) ||
            nome == QLatin1String("+1 Ponto no Atributo") || nome.contains(QStringLiteral("+1 Nv. ")))
            nomes << nome;
    }
    return nomes.join(QStringLiteral(", "));
}

QString RelatorioGraduacoes(const Tabela &pericias, int nivel,
                            const std::function<bool(const QStringList &, int)> &deClasse)
{
    QString r;
    const int ultima = 2 * nivel + 3;
    for (int n = 1; n < pericias.size(); ++n) {
        const QStringList &l = pericias[n];
        int t = 0;
        // Sums marker cells along with the rank cells; a marker such as "S" is not a number and
        // counts 0. At level 3 the columns are 4 to 9.
        for (int i = 4; i <= ultima; ++i)
            t += InteiroNiveis(CelNiveis(l, i)).value_or(0);
        const bool classe = deClasse ? deClasse(l, nivel) : MarcadorDeClasse(l, nivel);
        // At level 5 a class skill may hold 8 ranks and any other 4; at level 4 the limits are 7
        // and 3, the half being rounded down.
        const int maximo = classe ? nivel + 3 : (nivel + 3) / 2;
        if (t > maximo)
            r += CelNiveis(l, ColPericia::Nome) + QStringLiteral(" Com ") + QString::number(t) +
                 QString::fromUtf8(" Graduações máximo ") + QString::number(maximo) + QLatin1Char('\r');
    }
    return r;
}

void AtrPerm(const QStringList &permanentes, const QStringList &permNivel, const TContextoSalvar &c,
             const TServicosSalvar &s, bool salva)
{
    Uteis::Trace(QStringLiteral("TFrmNiveis.AtrPerm"));
    // The sheet pointer is required and is not checked, while the callbacks may be left unset.
    IniStore &f = *s.ficha;
    const QString p = QStringList(permanentes.mid(0, 6)).join(QLatin1Char('|'));
    if (!c.mestre) {
        const QString antigo = Le(f, kNiveis, QStringLiteral("Atributos_Permantes"));
        // An empty old value means nothing was stored yet, so the first write is not logged as a
        // change.
        if (!antigo.isEmpty() && antigo != p && s.LogCampaign)
            s.LogCampaign(c.idCmp, c.usuario, c.personagem,
                          QStringLiteral("Alterados Atributos Permanentes de ") + antigo + QStringLiteral(" para ") + p);
    }
    Grava(f, kNiveis, QStringLiteral("Atributos_Permantes"), p);
    Grava(f, kNiveis, QStringLiteral("Atributos_Perm_Niv"), QStringList(permNivel.mid(0, 6)).join(QLatin1Char('|')));
    if (salva) {
        // The sheet is stored first because Montar assembles the character from the stored one.
        if (s.GravaFicha)
            s.GravaFicha();
        if (s.Montar)
            s.Montar();
    }
    Uteis::Trace(QStringLiteral("TFrmNiveis.AtrPerm_End"));
}

TResultadoSalvar Salvar(const TPaginaSalvar &p, const TContextoSalvar &c, const TServicosSalvar &s)
{
    Uteis::Trace(QStringLiteral("TFrmNiveis.Salvar"));
    TResultadoSalvar r;
    IniStore &f = *s.ficha;
    r.xp = p.xp;
    r.nv = p.nv;
    r.nep = p.nep;
    const int ajuste = InteiroNiveis(p.ajuste).value_or(0);

    // Step 1: a page that lost its level works it out again from the stored experience.
    if (r.nv.isEmpty()) {
        const int xp = InteiroNiveis(Le(f, kNiveis, QStringLiteral("XP"))).value_or(0);
        r.xp = QString::number(xp);
        // The adjustment is taken off the level that experience gives: 5 with an adjustment of 2
        // leaves nv 3 and nep 5. If experience gives 1, nv stops at 0 and nep becomes 2.
        const int nivel = std::max(0, Uteis::LevelFromXP(xp) - ajuste);
        r.nv = QString::number(nivel);
        r.nep = QString::number(nivel + ajuste);
    }
    const int nivel = InteiroNiveis(r.nv).value_or(0);

    // Step 2: nothing is saved over a simulated level.
    if (c.simulacaoAtiva && c.nivelSimulado != nivel) {
        r.estado = TResultadoSalvar::Simulacao;
        r.erro = QString::fromUtf8(c.nivelSimulado > nivel ? Temporarios : Negativos);
        return r;
    }
    // Step 3.
    const int real = std::max(InteiroNiveis(Le(f, kNiveis, QStringLiteral("Simulado"))).value_or(1), nivel);

    // Step 4: reported, and saved all the same.
    const QString faltando = TiposFaltando(p.talentos);
    // While a reassembly is pending the warning is held back.
    if (!faltando.isEmpty() && !c.remontagemPendente)
        r.aviso = QString::fromUtf8("Falta definir o tipo no talento ou ganho por nível ") + faltando + QLatin1Char('!');

    // An alias of the result's log, so the lines gathered so far reach the caller even when the
    // save fails.
    QString &log = r.log;
    const bool jogador = !c.mestre;
    // A failed save leaves the sheet as it found it, so the retry sees every change again
    // and its change log misses none.
    const IniStore antes = f;
    try {
        // Status line.
        const bool morto = c.resumo.contains(QStringLiteral("Morto"));
        const QString linha = LinhaStatus(morto, r.nep, c.nomeRaca, c.classes);
        if (morto && s.SetaAcao)
            s.SetaAcao(QStringLiteral("A"), QLatin1String(AcaoMorto), QString());
        // Runs before the first write to f, and a refusal throws, which ends the save in the catch
        // below. The line is cut to 99 characters here because LinhaStatus returns it whole.
        if (!linha.trimmed().isEmpty() && s.ServerSave)
            s.ServerSave(QStringLiteral("personagem"), c.idPer, QStringLiteral("RESUMO"), linha.left(99));

        // Experience and level.
        const QString xpAntigo = Le(f, kNiveis, QStringLiteral("XP"));
        if (jogador && xpAntigo != r.xp)
            log += QStringLiteral("Alterado XP de ") + xpAntigo + QStringLiteral(" para ") + r.xp + QLatin1Char('\r');
        Grava(f, kNiveis, QStringLiteral("XP"), r.xp);
        Grava(f, kNiveis, QString::fromUtf8("Nível"), r.nv);
        // Holds the larger of the previously stored value, 1 if there was none, and the current
        // level: stored 3 at level 5 becomes 5, stored 7 stays 7.
        Grava(f, kNiveis, QStringLiteral("Simulado"), QString::number(real));
        Grava(f, kNiveis, QStringLiteral("NEP"), r.nep);
        Grava(f, kNiveis, QStringLiteral("Ajuste"), p.ajuste);
        // Written only when the page's adjustment differs from the one the character was loaded
        // with.
        if (ajuste != c.ajusteAtual)
            Grava(f, kNiveis, QStringLiteral("Ajustado"), p.ajuste);
        // The stored maximum never goes down: 8 stays 8 when the level is 5.
        const int maximo = std::max(nivel, InteiroNiveis(Le(f, kNiveis, QStringLiteral("Maximo"))).value_or(0));
        Grava(f, kNiveis, QStringLiteral("Maximo"), QString::number(maximo));

        // Initial abilities.
        const QString iniciais = QStringList(p.iniciais.mid(0, 6)).join(QLatin1Char('|'));
        if (jogador) {
            const QString antigo = Le(f, kNiveis, QStringLiteral("Atributos_Iniciais"));
            if (antigo != iniciais)
                log += QStringLiteral("Alterados Atributos iniciais de ") + antigo + QStringLiteral(" para ") + iniciais +
                       QLatin1Char('\r');
            // Overspending is noted in the log but does not stop the save.
            if (p.compraPontos && p.pontosGastos > p.pontosPermitidos)
                log += QString::fromUtf8("A Soma dos Atributos na Compra por Pontos Padrão está maior que o determinado ") +
                       QString::number(p.pontosGastos) + QLatin1Char('/') + QString::number(p.pontosPermitidos) +
                       QLatin1Char('\r');
            if (!c.logConfirmado.isEmpty())
                log += c.logConfirmado + QLatin1Char('\r');
        }
        Grava(f, kNiveis, QStringLiteral("Atributos_Iniciais"), iniciais);

        // Passing false leaves out storing and assembling, since the sheet is still incomplete
        // here and is stored once at the end.
        AtrPerm(p.permanentes, p.permNivel, c, s, false);

        // Class per level.
        for (int n = 1; n < p.niveis.size(); ++n) {
            const QStringList &l = p.niveis[n];
            // A row without a class id is skipped, so a record already stored for that level stays
            // untouched.
            if (!TemDigito(CelNiveis(l, ColNivel::IdClasse)))
                continue;
            // The key uses the level written in the row and falls back to the row index if that
            // cell is unreadable. In the log, mid(2) takes off the "Nv".
            const QString chave = RegistroNivel::Chave(InteiroNiveis(CelNiveis(l, ColNivel::Nivel)).value_or(n));
            const QString v = RegistroNivel::Texto(l);
            const QString antigo = Le(f, kNiveis, chave);
            if (jogador && !antigo.isEmpty() && antigo != v)
                log += QString::fromUtf8("Alterados Nível ") + chave.mid(2) + QStringLiteral(" de ") + antigo +
                       QStringLiteral(" para ") + v + QLatin1Char('\r');
            Grava(f, kNiveis, chave, v);
        }

        // Skills: never fewer cells than the table was built with, so no level's ranks are cut.
        const int nivelPericias = std::max(nivel, p.linhasNivel);
        const int num = int(p.pericias.size());
        // The count includes the empty row 0: with 40 rows NumPRC is 40 and the keys run from PRC1
        // to PRC39.
        Grava(f, kPericias, QStringLiteral("NumPRC"), QString::number(num));
        for (int n = 1; n < num; ++n) {
            const QString chave = RegistroPericia::Chave(n);
            const QString v = RegistroPericia::Texto(p.pericias[n], nivelPericias);
            if (jogador && Le(f, kPericias, chave) != v) {
                // A changed record is logged only if a digit other than 0 follows its first four
                // characters, which keeps rows holding just zeros out of the log.
                const QString digitos = Uteis::DigitsOnly(v.mid(4));
                if (std::any_of(digitos.begin(), digitos.end(), [](QChar ch) { return ch != QLatin1Char('0'); }))
                    log += QString::fromUtf8("Alterada Perícia ") + v + QLatin1Char('\r');
            }
            Grava(f, kPericias, chave, v);
        }

        // Feats: the section is written whole, so a slot the grid no longer has is gone.
        if (!p.resetTalentos) {
            // Must come before the loop, as it clears the whole section; run later it would erase
            // the new records.
            Uteis::MemIniOp(f, QStringLiteral("E"), kTalentos, QString());
            for (int n = 1; n < p.talentos.size(); ++n)
                Grava(f, kTalentos, RegistroTalento::Chave(n), RegistroTalento::Texto(p.talentos[n]));
        }

        if (jogador) {
            try {
                // Uses the character's level, not nivelPericias, because the rank limits follow
                // the real level.
                log += RelatorioGraduacoes(p.pericias, nivel, s.PericiaDeClasse);
            } catch (const std::exception &) {
                // The report is advice: a fault in it ends the report, not the save.
            }
        }

        Grava(f, QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("False"));
        if (s.LimpaDetalhe)
            s.LimpaDetalhe();

        // A missing callback counts as a failed store, and the throw leads to the same restore as
        // any other error.
        if (!s.GravaFicha || !s.GravaFicha())
            throw std::runtime_error("sheet not stored");

        if (jogador && !log.isEmpty() && s.LogCampaign) {
            try {
                s.LogCampaign(c.idCmp, c.usuario, c.personagem, log);
            } catch (const std::exception &) {
                // Best effort: the sheet is stored either way.
            }
        }
        TEstadoPersonagem &e = EstadoPersonagem();
        // Cleared only once the sheet is stored; after a failure the queued lines remain for the
        // next attempt.
        e.logConfirmado.clear();
        e.logPendente.clear();
        r.remontar = c.remontagemPendente;
    } catch (const std::exception &ex) {
        Uteis::Trace(QStringLiteral("TFrmNiveis.Salvar: ") + QString::fromUtf8(ex.what()));
        // Undoes every write made to the in-memory sheet since the copy. r.remontar is still false
        // at this point, so no reassembly follows.
        f = antes;
        r.estado = TResultadoSalvar::Falhou;
        r.erro = QString::fromUtf8(Falha);
    }
    Uteis::Trace(QStringLiteral("TFrmNiveis.Salvar_End"));
    return r;
}

}
