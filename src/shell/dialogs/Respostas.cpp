/*
 * Maps a question number and button to the step that the answer resumes, together with the owner
 * that registered it. Steps stay until their owner is removed, and lookups return null or an empty
 * name for a pair nobody registered. Respostas() hands out one shared table, created on first use.
 */
#include "Respostas.h"


#include <algorithm>

bool TRespostas::Registrar(int pergunta, int botao, const QString &dono, TPasso passo)
{
    if (pergunta < 0 || botao < 1 || botao > 3 || !passo)
        return false;
    const auto chave = qMakePair(pergunta, botao);
    if (vPassos.contains(chave))
        return false;
    vPassos.insert(chave, TEntrada{dono, std::move(passo)});
    return true;
}

void TRespostas::Remover(const QString &dono)
{
    // erase returns the next entry, so the walk survives removals.
    for (auto it = vPassos.begin(); it != vPassos.end();)
        it = it->dono == dono ? vPassos.erase(it) : std::next(it);
}

// The pointer leads into the map, so removing that step's owner leaves it dangling.
const TRespostas::TPasso *TRespostas::Passo(int pergunta, int botao) const
{
    const auto it = vPassos.constFind(qMakePair(pergunta, botao));
    return it == vPassos.cend() ? nullptr : &it->passo;
}

QString TRespostas::Dono(int pergunta, int botao) const
{
    const auto it = vPassos.constFind(qMakePair(pergunta, botao));
    return it == vPassos.cend() ? QString() : it->dono;
}

QList<TRespostas::TLinha> TRespostas::Tabela() const
{
    QList<TLinha> linhas;
    for (auto it = vPassos.cbegin(); it != vPassos.cend(); ++it)
        linhas.append({it.key().first + it.key().second, it.key().first, it.key().second, it->dono});
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha &a, const TLinha &b) {
        return a.codigo != b.codigo ? a.codigo < b.codigo : a.pergunta < b.pergunta;
    });
    return linhas;
}

TRespostas &Respostas()
{
    static TRespostas r;
    return r;
}
