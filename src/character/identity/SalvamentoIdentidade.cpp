/*
 * Puts one character's identity into the sheet store, the character row and the campaign config,
 * and tells the caller how it went. Salvar copies both stores, changes the sheet in memory while
 * collecting log lines against the old values, and then sends the row, stores the sheet and stores
 * the config, in that order. A step that fails throws, which skips the later ones and puts both
 * copies back. The test for missing mandatory fields comes after the save, so an incomplete
 * identity is stored first and flagged afterwards.
 */
#include "SalvamentoIdentidade.h"

#include "SalvamentoNiveis.h"
#include "Stores.h"
#include "Trace.h"

#include <stdexcept>

namespace SalvamentoIdentidade {

namespace {

const QString kPersona = QStringLiteral("Persona");

QString Le(IniStore &f, const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(f, QStringLiteral("L"), secao, chave);
}

void Grava(IniStore &f, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(f, QStringLiteral("G"), secao, chave, valor);
}

// An empty optional leaves the key as the sheet has it, while an optional holding an empty text
// overwrites it. Turning such a call into Grava with a default would wipe stored choices.
void GravaSe(IniStore &f, const QString &secao, const QString &chave, const std::optional<QString> &valor)
{
    if (valor)
        Grava(f, secao, chave, *valor);
}

// Missing, blank or non-numeric text gives -1, the value the page holds when no alignment is
// chosen. A sheet without alignments and a page without a choice therefore compare equal and log
// no change.
int Indice(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}

TResultadoIdentidade Salvar(const TPaginaIdentidade &p, const TContextoIdentidade &c, const TServicosIdentidade &s)
{
    Uteis::Trace(QStringLiteral("TFrmPersona.Salvar"));
    TResultadoIdentidade r;
    // ficha is dereferenced without a test, so the caller must supply it. conf may be null and is
    // tested before it is used.
    IniStore &f = *s.ficha;
    // These have to be full copies taken before the first write, because the catch block assigns
    // them back whole.
    const IniStore fichaAntes = f;
    const IniStore confAntes = s.conf ? *s.conf : IniStore{};
    const bool jogador = !c.mestre;
    const bool campanha = Identidade::IdPositivo(c.idCmp);
    QString &log = r.log;
    try {
        // Status line.
        const bool morto = c.resumo.contains(QStringLiteral("Morto"));
        r.resumo = Salvamento::LinhaStatus(morto, p.nep, c.nomeRaca, c.classes);
        if (morto && s.SetaAcao)
            s.SetaAcao(QStringLiteral("A"), QLatin1String(Salvamento::AcaoMorto), QString());

        Grava(f, QStringLiteral("Grupo"), QStringLiteral("ID"), c.idCmp);
        Grava(f, QStringLiteral("Grupo"), QStringLiteral("Nome"), c.nomeCampanha);
        if (jogador)
            Grava(f, QStringLiteral("Grupo"), QStringLiteral("Player"), c.usuario);

        // This note shares the log with the change lines, so for a player in a campaign it is sent
        // even when nothing was changed.
        if (c.categoriaIdade > 0 && Identidade::IdPositivo(c.idForma))
            log += QString::fromUtf8("ATENÇÃO - O Personagem está se beneficiando de da idade para atributos intelectuais,") +
                   QString::fromUtf8(" mas não está sendo penalizado em atributos físicos") + QLatin1Char('\r');

        // Race and template changes, against what the sheet held before this save.
        const QString racaAntes = Le(f, QString::fromUtf8("Raça"), QStringLiteral("ID_RAC")).trimmed();
        // Both old ids must be read before the writes below replace them. A change is logged only
        // for a player, with an item chosen and an old id present, so a first choice of race or
        // template logs nothing.
        const QString modeloAntes = Le(f, QStringLiteral("Modelo"), QStringLiteral("ID_MOD")).trimmed();
        if (jogador && p.racaEscolhida && !racaAntes.isEmpty() && racaAntes != c.idRaca.trimmed())
            log += QString::fromUtf8("Alterada Raça de ") + (s.NomeRaca ? s.NomeRaca(racaAntes) : racaAntes) +
                   QStringLiteral(" para ") + c.nomeRaca + QLatin1Char('\r');
        if (jogador && p.modeloEscolhido && !modeloAntes.isEmpty() && modeloAntes != c.idModelo.trimmed())
            log += QStringLiteral("Alterado Modelo de ") + (s.NomeModelo ? s.NomeModelo(modeloAntes) : modeloAntes) +
                   QStringLiteral(" para ") + (s.NomeModelo ? s.NomeModelo(c.idModelo) : c.idModelo) +
                   QLatin1Char('\r');

        Grava(f, QString::fromUtf8("Raça"), QStringLiteral("ID_RAC"), c.idRaca);
        Grava(f, QStringLiteral("Modelo"), QStringLiteral("ID_MOD"), c.idModelo);
        Grava(f, QStringLiteral("Modelo"), QStringLiteral("ID_MOD2"), c.idModelo2);
        Grava(f, QStringLiteral("Modelo"), QStringLiteral("Ajuste"), p.modAjuste);
        Grava(f, QStringLiteral("Modelo"), QStringLiteral("Ajuste2"), p.modAjuste2);
        GravaSe(f, QStringLiteral("Modelo"), QStringLiteral("MOD_NV"), p.modNivel);
        GravaSe(f, QStringLiteral("Modelo"), QStringLiteral("MOD_NV2"), p.modNivel2);
        Grava(f, QStringLiteral("Forma"), QStringLiteral("ID_FRM"), c.idForma);
        Grava(f, QStringLiteral("Forma"), QStringLiteral("Ajuste"), p.frmAjuste);
        GravaSe(f, QStringLiteral("Forma"), QStringLiteral("FRM_NV"), p.frmNivel);
        GravaSe(f, QStringLiteral("Forma"), QStringLiteral("TIPO"), p.tipoForma);

        Grava(f, kPersona, QStringLiteral("Nome"), p.nome);
        Grava(f, kPersona, QStringLiteral("Apelido"), p.apelido);
        Grava(f, kPersona, QStringLiteral("Idade"), p.idade);
        Grava(f, kPersona, QStringLiteral("Sexo"), QString::number(p.sexo));
        GravaSe(f, kPersona, QStringLiteral("Sexualidade"), p.sexualidade);
        Grava(f, kPersona, QStringLiteral("Altura"), p.altura);
        Grava(f, kPersona, QStringLiteral("Tamanho"), QString::number(p.tamanho));

        if (jogador) {
            // The stored pair has to be read before the two writes below. In the log the old
            // alignment appears as index numbers and the new one as words.
            const int t1 = Indice(Le(f, kPersona, QStringLiteral("Tendencia1")));
            const int t2 = Indice(Le(f, kPersona, QStringLiteral("Tendencia2")));
            if (t1 != p.tendencia1 || t2 != p.tendencia2)
                log += QString::fromUtf8("Alterada Tendência de ") + QString::number(t1) + QLatin1Char('/') +
                       QString::number(t2) + QStringLiteral(" para ") + c.tendenciaLei + QLatin1Char('/') +
                       c.tendenciaMoral + QLatin1Char('\r');
        }
        Grava(f, kPersona, QStringLiteral("Tendencia1"), QString::number(p.tendencia1));
        Grava(f, kPersona, QStringLiteral("Tendencia2"), QString::number(p.tendencia2));
        Grava(f, kPersona, QStringLiteral("Peso"), p.peso);
        // Keys count from 1 and lists from 0, so index 0 goes to Carcact01 and Defeito01. For a
        // list shorter than three, value(i) gives an empty text, which clears the key instead of
        // failing.
        for (int i = 0; i < 3; ++i) {
            Grava(f, kPersona, QStringLiteral("Carcact0%1").arg(i + 1), p.caracteristicas.value(i));
            Grava(f, kPersona, QStringLiteral("Defeito0%1").arg(i + 1), p.defeitos.value(i));
        }
        // A page without a valid date stores DiaZero, since an invalid QDate would turn into an
        // empty text.
        Grava(f, kPersona, QStringLiteral("Aniversario"),
              (p.nascimento.isValid() ? p.nascimento : Identidade::DiaZero).toString(QStringLiteral("dd/MM/yyyy")));

        const QStringList idiomas = Identidade::IdiomasBonus(p.idiomas);
        for (int i = 0; i < idiomas.size(); ++i)
            Grava(f, QStringLiteral("Idioma"), Identidade::ChaveIdioma(i + 1), idiomas[i]);

        GravaSe(f, kPersona, QStringLiteral("CorCabeloC"), p.corCabeloC);
        GravaSe(f, kPersona, QStringLiteral("TipoCabeloC"), p.tipoCabeloC);
        GravaSe(f, kPersona, QStringLiteral("CorOlhosC"), p.corOlhosC);
        GravaSe(f, kPersona, QStringLiteral("CorPeleC"), p.corPeleC);
        Grava(f, kPersona, QStringLiteral("CorCabeloE"), p.corCabeloE);
        Grava(f, kPersona, QStringLiteral("TipoCabeloE"), p.tipoCabeloE);
        Grava(f, kPersona, QStringLiteral("CorOlhosE"), p.corOlhosE);
        Grava(f, kPersona, QStringLiteral("CorPeleE"), p.corPeleE);
        Grava(f, kPersona, QStringLiteral("Link"), p.link);
        Grava(f, kPersona, QStringLiteral("Token"), p.token);
        GravaSe(f, kPersona, QStringLiteral("Divindade"), p.divindade);
        Grava(f, kPersona, QStringLiteral("Dominios"), c.dominios);
        // With the schools hidden, empty texts are written on purpose: skipping the keys would
        // leave the schools of an earlier save in the sheet.
        Grava(f, kPersona, QStringLiteral("EscolaEspecial"), p.escolasVisiveis ? p.escolaEspecial : QString());
        Grava(f, kPersona, QStringLiteral("EscolaProibida1"), p.escolasVisiveis ? p.escolaProibida1 : QString());
        Grava(f, kPersona, QStringLiteral("EscolaProibida2"), p.escolasVisiveis ? p.escolaProibida2 : QString());
        GravaSe(f, kPersona, QString::fromUtf8("Organização"), p.organizacao);
        GravaSe(f, kPersona, QString::fromUtf8("Organização2"), p.organizacao2);
        Grava(f, kPersona, QStringLiteral("Titulo"), p.titulo);

        Grava(f, QStringLiteral("Niveis"), QStringLiteral("NEP"), p.nep);
        Grava(f, QStringLiteral("Niveis"), QStringLiteral("Ajuste"), QString::number(c.ajusteNivel));
        Grava(f, QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("False"));
        if (s.LimpaDetalhe)
            s.LimpaDetalhe();

        // The row in one write: a comma in the name cannot shift the columns.
        QString campos = QStringLiteral("NOME,RESUMO,OUTROS,INICIATIVA");
        // valores must match campos position by position, so a column added to one needs its value
        // at the same place in the other. Only the row gets the status line cut to 99 characters;
        // r.resumo keeps it whole.
        QStringList valores{p.nome, r.resumo.left(99), Identidade::LetrasTendencia(p.textoTendencia1, p.textoTendencia2),
                            p.link};
        // With all memos blank the column is left out of the write, so the ANOTACOES already in
        // the row is not replaced by an empty text.
        if (!Historico::EmBranco(p.memos)) {
            campos += QStringLiteral(",ANOTACOES");
            valores << Historico::Escreve(p.memos);
        }
        // ServerSave and GravaFicha are required: a missing one counts as a failed save.
        // LimpaDetalhe, SetaAcao and LogCampaign are skipped when absent.
        if (!s.ServerSave)
            throw std::runtime_error("no server");
        s.ServerSave(c.idPer, campos, valores);

        if (!s.GravaFicha || !s.GravaFicha())
            throw std::runtime_error("sheet not stored");

        // LerINI has to run before the key is written, or the reload could replace it. confAntes
        // was taken earlier still, so a failure here also undoes what the reload brought in.
        if (campanha && s.conf) {
            if (s.LerINI)
                s.LerINI();
            // Only this character's key: the saver sends what this copy changed, so the
            // master's house rules written meanwhile stay.
            Grava(*s.conf, QStringLiteral("AjusteNivel"), c.idPer, QString::number(c.ajusteNivel));
            if (!s.GravaConf || !s.GravaConf())
                throw std::runtime_error("config not stored");
        }

        // The log goes out last, once the sheet and config are stored, so it does not report a
        // change that was rolled back. The inner try keeps a failing log from reaching the outer
        // catch, which would restore the old stores after a successful save.
        if (jogador && campanha && !log.isEmpty() && s.LogCampaign) {
            try {
                s.LogCampaign(c.idCmp, c.usuario, p.nome, log);
            } catch (const std::exception &) {
                // Best effort: the identity is stored either way.
            }
        }
    } catch (const std::exception &ex) {
        // The log is emptied as well, because its lines describe changes that the restored stores
        // no longer hold.
        Uteis::Trace(QStringLiteral("TFrmPersona.Salvar: ") + QString::fromUtf8(ex.what()));
        f = fichaAntes;
        if (s.conf)
            *s.conf = confAntes;
        r.estado = TResultadoIdentidade::Falhou;
        r.erro = QString::fromUtf8(Falha);
        r.log.clear();
        Uteis::Trace(QStringLiteral("TFrmPersona.Salvar_End"));
        return r;
    }

    // Index 0 is a real choice for sex and alignment, so the tests are for 0 or more, and -1 means
    // nothing was chosen.
    TObrigatorios o;
    o.idRaca = c.idRaca;
    o.nome = p.nome;
    o.tamanho = p.tamanho;
    o.idade = p.idade;
    o.altura = p.altura;
    o.peso = p.peso;
    o.tendencia1 = p.tendencia1 >= 0;
    o.tendencia2 = p.tendencia2 >= 0;
    o.sexo = p.sexo >= 0;
    r.completo = Identidade::Completo(o);
    // A missing race has its own message and takes precedence over the general one when other
    // fields are missing too.
    if (!r.completo)
        r.alerta = QString::fromUtf8(c.idRaca.trimmed().isEmpty() ? Identidade::FaltaRaca : Identidade::FaltaObrigatorios);
    r.passaNiveis = r.completo && c.racaAplicada;
    Uteis::Trace(QStringLiteral("TFrmPersona.Salvar_End"));
    return r;
}

}
